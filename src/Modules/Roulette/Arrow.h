#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tweens/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace OstrelRoulette {

// The pointer that sweeps over the slices, in an arc (the object turns) or in a
// straight line (the pointer child moves), and reports the slot it enters.
class Arrow : public engine::Component {
public:
    static constexpr int FULLCIRCLE = 360;

    // Geometry of one activation; angle 0 means the straight form.
    struct Data {
        int slotsCount = 0;
        float angle = 0;
        float angleOffset = 0;
        float duration = 0;
        float offsetYarrow = 0;
        engine::Vector2 rectSize;
        float marginBorders = 0;

        Data() = default;
        // Arc.
        Data(int slotsCount, float angle, float angleOffset, float duration, float offsetYarrow);
        // Straight.
        Data(int slotsCount, float duration, float offsetYarrow, float rectSizeX, float rectSizeY,
             float marginBorders);

        // A half circle with no offset is narrowed by two degrees, so both ends stay inside.
        float angleWithOffset();
    };

    // Slot index, counted from the end the sweep starts at.
    engine::Event<int> OnValueChanged;

    // Scene-set pointer child.
    engine::Ref<engine::Transform> _arrow;

    void Awake() override;
    // Reads the slot after this frame's tweens have moved the pointer, so the slot shown is
    // the one the pointer is drawn over.
    void LateUpdate() override;

    void Init(Data data);
    // Stops with a little punch of the pointer.
    void Disable();
    // Stops at once.
    void DisableForce();

    bool IsEnabled() const { return _isEnabled; }
    const Data& CurrentData() const { return _data; }
    float MinAngle() const { return _minAngle; }
    float MaxAngle() const { return _maxAngle; }
    float StartSimplePoint() const { return startSimplePoint; }
    float EndSimplePoint() const { return endSimplePoint; }
    const std::vector<int>& AngleItems() const { return _angleItems; }
    bool IsSweeping() const { return _sequence.IsActive(); }

    // The step for a sweep position (world z angle in degrees, or pointer x).
    static int StepAt(float position, float stepSize, int slotsCount);
    // Where StepAt changes slot, in steps from the centre, lowest first, both ends included:
    // slotsCount + 1 edges, so a layout can give each slice the width detection reads.
    static std::vector<float> SlotEdges(int slotsCount);

private:
    engine::Routine RunSweep();
    void DetectSlot();
    void StopRoutine();
    static float Wrap(float angle);
    bool IsArc() const { return _data.angle != 0; }

    int _currentStep = 0;
    engine::Sequence _sequence;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _maxAngle = 0;
    float _minAngle = 0;
    std::vector<int> _angleItems;
    bool _isEnabled = false;
    Data _data;
    float startSimplePoint = 0;
    float endSimplePoint = 0;
    engine::Coroutine _routine;
    engine::Tween _fade;
    engine::Tween _punch;
};

} // namespace OstrelRoulette
