/*
 * Places the main camera relative to the player's pivot, at a distance that grows with the
 * character's height, and turns that pivot with horizontal drags. Init hooks OnUpdate to the
 * controller's update event; each update moves the camera first and applies the orbit second, so a
 * turn reaches the camera's target position on the next update. Bots go through the same update
 * but only get their label canvas rescaled. A height reset locks the far clip plane here, and a
 * delayed task frees it again unless another lock has come in between.
 */
#include "Scripts/Player/Modules/PlayerCamera.h"

#include <cmath>

#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Helpers/CalculationHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Input/InputService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Input/InputDragDetector.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Math.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// Componentwise blend along the shorter arc, then normalised.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = engine::Mathf::Clamp01(t);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so a negative dot means the other sign
    // of b is nearer; blending towards it avoids the long way round.
    const float sign = dot < 0 ? -1.0f : 1.0f;
    engine::Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                         a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0)
        return b;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}
} // namespace

PlayerCamera::PlayerCamera(PlayerController* controller) : PlayerModule(controller) {}

// Defined here because the header only forward-declares InputDragDetector, and unique_ptr needs
// the complete type to delete it.
PlayerCamera::~PlayerCamera() = default;

engine::Transform* PlayerCamera::Pivot() const {
    auto* references = playerController->PlayerReferences();
    return references ? references->cameraPivot.get() : nullptr;
}

float PlayerCamera::GetCameraDistance(float height) const {
    return playersConfig->cameraDistanceModifier * height;
}

void PlayerCamera::Init() {
    PlayerModule::Init();
    _step = playerController->onUpdate.Connect([this] { OnUpdate(); });
    if (playerController->IsBot())
        return;
    if (engine::Transform* pivot = Pivot())
        _pivotRestRotation = pivot->localRotation();
    if (auto* references = playerController->PlayerReferences(); references && references->canvasHolder)
        _canvasRestRotation = references->canvasHolder->localRotation();
    _inputService = AllServices::Container().Single<InputService>();
    _inputDragDetector = std::make_unique<InputDragDetector>(_inputService, 0.0f, InputAxis::Horizontal);
    engine::Camera* main = engine::Camera::main();
    if (main) {
        _cameras.emplace_back(main);
        _cameraTransform = main->transform();
        if (engine::Transform* pivot = Pivot())
            _cameraTransform->SetParent(pivot, true);
        const engine::Vector3 euler = _cameraTransform->localEulerAngles();
        // Only the pitch comes from the config; yaw and roll keep the local values they have after
        // the parenting above.
        _cameraTransform->SetLocalEulerAngles({playersConfig->cameraAngle, euler.y, euler.z});
    }
    UpdateCamera(true);
    _baseSkinBoxDiagonal = std::sqrt(playersConfig->scaleToHeight * playersConfig->scaleToHeight +
                                     playersConfig->baseDepth * playersConfig->baseDepth);
}

void PlayerCamera::OnUpdate() {
    UpdateCamera(false);
    Orbit();
}

void PlayerCamera::UpdateCamera(bool immediately) {
    auto* references = playerController->PlayerReferences();
    // The blend share is capped at 1 so a long frame lands on the target instead of passing it:
    // smoothness 5 closes a tenth of the gap at 0.02 s and all of it at 0.5 s.
    const float follow = engine::Mathf::Clamp01(playersConfig->cameraSmoothness * engine::Time::deltaTime());
    auto* height = playerController->Modules().Single<AbstractPlayerHeight>();
    engine::Transform* pivot = Pivot();
    if (!playerController->IsBot() && height && pivot && _cameraTransform) {
        const float h = height->CurrentHeight();
        const float s = height->Scale();
        const float a = playersConfig->cameraAngle;
        const float d = GetCameraDistance(h);
        // Splits the distance by the camera angle: d = 10 and a = 30 give 8.66 along the pivot's
        // forward axis and 5 along its up axis. The max with 0 keeps rounding from putting a
        // negative number under the root.
        const float horizontal = d * std::sin((90.0f - a) * engine::Mathf::Deg2Rad);
        const float vertical = std::sqrt(std::max(0.0f, d * d - horizontal * horizontal));
        const engine::Vector3 target = pivot->position() + engine::Vector3(0, s, 0) +
                                       pivot->forward() * horizontal + pivot->up() * vertical;
        const engine::Vector3 position = _cameraTransform->position();
        _cameraTransform->SetPosition(immediately ? target : position + (target - position) * follow);

        const float dist = std::sqrt(horizontal * horizontal + vertical * vertical);
        const float box = _baseSkinBoxDiagonal * 0.5f * std::cos((90.0f - a) * engine::Mathf::Deg2Rad) * s;
        // The near plane stays at 0.1 until the camera is 1050 away, then follows it: with dist
        // 1200 and box 100 it is min(1100, 150) = 150, and the far plane is 1200 - 100 + 150 + 200
        // = 1450.
        const float nearClip = dist < 1050 ? 0.1f : std::min(dist - box, std::max(0.1f, dist - 1050));
        const float farClip = std::max(200.0f, dist - box + 1.5f * box + 200);
        for (auto& camera : _cameras) {
            if (!camera)
                continue;
            if (_farClipPlaneLocked) {
                camera->SetFarClipPlane(_farClipPlane);
                camera->SetNearClipPlane(0.1f);
            } else {
                camera->SetFarClipPlane(farClip);
                camera->SetNearClipPlane(nearClip);
            }
        }
    }
    if (references && references->canvasHolder && references->skinHolder) {
        const engine::Vector3 wanted = references->skinHolder->localScale();
        const engine::Vector3 now = references->canvasHolder->localScale();
        references->canvasHolder->SetLocalScale(immediately ? wanted : now + (wanted - now) * follow);
    }
}

void PlayerCamera::Orbit() {
    if (playerController->IsBot() || !_inputDragDetector)
        return;
    if (!dataService->DataHolder().tutorialsData.IsCompleted(TutorialType::Introduce))
        return;
    _inputDragDetector->Tick();
    const float limit = playersConfig->cameraOrbitAngle;
    // Clamped as it accumulates, so dragging past the limit stores no surplus and dragging back
    // responds at once.
    _targetOrbitAngleOffset = engine::Mathf::Clamp(
        _targetOrbitAngleOffset + _inputDragDetector->DragAmount().x * playersConfig->cameraOrbitSensitivity *
                                      engine::Time::deltaTime(),
        -limit, limit);
    engine::Transform* pivot = Pivot();
    if (!pivot)
        return;
    // A yaw about the parent's up axis, applied after the rest rotation's own yaw.
    const engine::Quaternion orbit = engine::Quaternion::Euler(0, _targetOrbitAngleOffset, 0);
    const float t = engine::Mathf::Clamp01(playersConfig->cameraOrbitSmoothness * engine::Time::deltaTime());
    // The target is rebuilt from the rest rotation, not from the current one, so the offset does
    // not pile up over successive frames.
    pivot->SetLocalRotation(Nlerp(pivot->localRotation(), orbit * _pivotRestRotation, t));
    if (auto* references = playerController->PlayerReferences(); references && references->canvasHolder)
        references->canvasHolder->SetLocalRotation(
            Nlerp(references->canvasHolder->localRotation(), orbit * _canvasRestRotation, t));
}

void PlayerCamera::LockFarPlaneClip() {
    if (!_cameras.empty() && _cameras.front())
        _farClipPlane = _cameras.front()->farClipPlane();
    _farClipPlaneLocked = true;
    ++_lockCount;
}

void PlayerCamera::ResetLockFarClipPlane() {
    _unlock = UnlockAfterDelay(this, _alive, _lockCount);
}

// Static with its arguments by value, so the coroutine frame holds its own weak_ptr and can test
// it after the module is gone; that test has to come before self is touched. An unlock scheduled
// at lock 1 finds the count at 2 if a second lock came within the 0.5 s, and leaves the plane
// locked.
engine::Task<> PlayerCamera::UnlockAfterDelay(PlayerCamera* self, std::weak_ptr<int> alive, int lock) {
    co_await engine::Delay(CalculationHelper::ToMilliseconds(0.5f));
    // The character may have gone with its scene while we waited.
    if (alive.expired() || self->_lockCount != lock)
        co_return;
    self->_farClipPlaneLocked = false;
}
