#pragma once
#include <memory>
#include <vector>

#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine
class InputService;
class InputDragDetector;

// Keeps the level camera behind and above the local player, sets its clip planes from
// the distance and lets a horizontal drag orbit the view.
class PlayerCamera : public PlayerModule {
public:
    explicit PlayerCamera(PlayerController* playerController);
    ~PlayerCamera() override;

    engine::Transform* Pivot() const;
    float GetCameraDistance(float height) const;
    void Init() override;
    void OnUpdate();
    void UpdateCamera(bool immediately);
    void Orbit();
    // Holds the far clip still while the character shrinks.
    void LockFarPlaneClip();
    // Frees the far clip 0.5 s from now.
    void ResetLockFarClipPlane();

    bool IsFarClipPlaneLocked() const { return _farClipPlaneLocked; }
    float TargetOrbitAngleOffset() const { return _targetOrbitAngleOffset; }

private:
    static engine::Task<> UnlockAfterDelay(PlayerCamera* self, std::weak_ptr<int> alive, int lock);

    engine::Ref<engine::Transform> _cameraTransform;
    float _targetOrbitAngleOffset = 0;
    // The offset turns the view away from the rotations the pivot and the labels were authored with.
    engine::Quaternion _pivotRestRotation = engine::Quaternion::identity();
    engine::Quaternion _canvasRestRotation = engine::Quaternion::identity();
    float _baseSkinBoxDiagonal = 0;
    std::vector<engine::Ref<engine::Camera>> _cameras;
    InputService* _inputService = nullptr;
    std::unique_ptr<InputDragDetector> _inputDragDetector;
    float _farClipPlane = 0;
    bool _farClipPlaneLocked = false;
    // Counts locks, so a late unlock never frees a newer lock.
    int _lockCount = 0;
    engine::ScopedConnection _step;
    // Lives as long as the module: a pending unlock checks it before touching anything.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    engine::Task<> _unlock;
};
