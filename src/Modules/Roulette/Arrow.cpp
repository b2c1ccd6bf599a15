/*
 * Sweeps a pointer back and forth over the slots and raises OnValueChanged when it enters another
 * one. Init stops an earlier run, works out both ends of the sweep, fades the pointer in and
 * starts the looping tween once the fade is done. The tween only moves things; LateUpdate reads
 * the position back and turns it into a step, then into a slot index. The arc and the straight
 * form share this path and differ in what moves and which coordinate is read.
 */
#include "Modules/Roulette/Arrow.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens/Ease.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"
#include "engine/Tweens/UITweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace OstrelRoulette {

Arrow::Data::Data(int slotsCount_, float angle_, float angleOffset_, float duration_, float offsetYarrow_)
    : slotsCount(slotsCount_), angle(angle_), angleOffset(angleOffset_), duration(duration_),
      offsetYarrow(offsetYarrow_) {}

Arrow::Data::Data(int slotsCount_, float duration_, float offsetYarrow_, float rectSizeX, float rectSizeY,
                  float marginBorders_)
    : slotsCount(slotsCount_), angle(0), angleOffset(0), duration(duration_), offsetYarrow(offsetYarrow_),
      rectSize(rectSizeX, rectSizeY), marginBorders(marginBorders_) {}

// Writes the narrowing into angleOffset, so the first call changes the record; later calls skip
// the branch and still give 180 - 2 = 178.
float Arrow::Data::angleWithOffset() {
    if (angle == 180.0f && angleOffset == 0.0f)
        angleOffset = -2.0f;
    return angle + angleOffset;
}

// Turns angles above 180 into their signed form, 315 into -45, because StepAt tells the two sides
// of the centre by sign. It takes off one turn at most, hence the fmod in the callers.
float Arrow::Wrap(float angle) {
    return angle > 180.0f ? angle - FULLCIRCLE : angle;
}

// The canvas group is optional, but Awake has to run before Init for the fade to be seen.
void Arrow::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void Arrow::Init(Data data) {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
    // Has to come before _isEnabled is set below: completing an old punch runs its callback, which
    // clears that flag and stops the routine.
    DisableForce();
    _data = data;

    if (IsArc()) {
        float a = _data.angleWithOffset();
        // The sweep starts at _minAngle, which is the positive end: an angle of 90 gives _minAngle
        // 45 and _maxAngle -45.
        _maxAngle = Wrap(std::fmod(-0.5f * a + FULLCIRCLE, static_cast<float>(FULLCIRCLE)));
        _minAngle = Wrap(std::fmod(0.5f * a + FULLCIRCLE, static_cast<float>(FULLCIRCLE)));
        if (_arrow)
            _arrow->SetLocalPosition({0, _data.offsetYarrow, 0});
        transform()->SetEulerAngles({0, 0, _minAngle});
    } else {
        // A width of 600 with margins of 50 gives a sweep from -250 to 250 around the centre.
        startSimplePoint = _data.marginBorders - _data.rectSize.x / 2;
        endSimplePoint = _data.rectSize.x / 2 - _data.marginBorders;
        if (_arrow)
            _arrow->SetLocalPosition({startSimplePoint, _data.offsetYarrow, 0});
    }

    // Set before the fade, so the slot at the starting end is already detected while the pointer
    // stands still there.
    _isEnabled = true;
    auto onShown = [this] { _routine = StartCoroutine(RunSweep()); };
    // Without a canvas group, an empty tween of the same half second keeps the delay before the
    // sweep equal.
    if (_canvasGroup)
        _fade = engine::Tweens::DOFade(_canvasGroup.get(), 1, 0.5f).OnComplete(onShown);
    else
        _fade = engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.5f)
                    .SetTarget(this)
                    .OnComplete(onShown);
}

engine::Routine Arrow::RunSweep() {
    float half = _data.duration / 2;
    _sequence = engine::Tweens::NewSequence();
    if (IsArc()) {
        _sequence.Append(engine::Tweens::DORotate(transform(), {0, 0, _maxAngle}, half));
        _sequence.Append(engine::Tweens::DORotate(transform(), {0, 0, _minAngle}, half));
    } else {
        _sequence.Append(engine::Tweens::DOLocalMoveX(_arrow.get(), endSimplePoint, half));
        _sequence.Append(engine::Tweens::DOLocalMoveX(_arrow.get(), startSimplePoint, half));
    }
    // A lap ends where it began, so restarting shows no jump. The routine ends after one lap,
    // while the sequence loops on until it is killed.
    _sequence.SetTarget(this).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
    co_await engine::WaitForSeconds(_data.duration);
}

void Arrow::LateUpdate() {
    if (_isEnabled)
        DetectSlot();
}

// Truncates towards zero, so with an odd count step 0 covers both sides of the centre. An even
// count has no middle slot, and moving the value one step outwards skips 0: with 4 slots, 1.5,
// 0.5, -0.5 and -1.5 steps give 2, 1, -1 and -2. The exact centre then counts as -1.
int Arrow::StepAt(float position, float stepSize, int slotsCount) {
    float v = position / stepSize;
    if (slotsCount % 2 == 0)
        v += v > 0 ? 1.0f : -1.0f;
    return static_cast<int>(v);
}

// 4 slots give -1.5, -1, 0, 1, 1.5, and 5 slots give -2.5, -2, -1, 1, 2, 2.5. It has to change
// together with StepAt, or the slices drawn and the slots detected drift apart.
std::vector<float> Arrow::SlotEdges(int slotsCount) {
    std::vector<float> edges;
    if (slotsCount <= 0)
        return edges;
    const bool odd = slotsCount % 2 == 1;
    const int d = odd ? slotsCount : slotsCount - 1;
    // Truncation changes slot at every whole step inside the sweep, except at the
    // centre for an odd count (the middle slot spans -1..1).
    const int inner = (d - 1) / 2;
    edges.push_back(-0.5f * static_cast<float>(d));
    for (int k = -inner; k <= inner; ++k)
        if (k != 0 || !odd)
            edges.push_back(static_cast<float>(k));
    edges.push_back(0.5f * static_cast<float>(d));
    return edges;
}

void Arrow::DetectSlot() {
    int n = _data.slotsCount;
    // Nothing to point at.
    if (n <= 0)
        return;
    int d = n % 2 == 1 ? n : n - 1;
    float position = 0;
    float stepSize = 0;
    if (IsArc()) {
        position = Wrap(std::fmod(transform()->eulerAngles().z, static_cast<float>(FULLCIRCLE)));
        stepSize = _data.angleWithOffset() / static_cast<float>(d);
    } else {
        if (!_arrow)
            return;
        position = _arrow->localPosition().x;
        stepSize = (_data.rectSize.x - 2 * _data.marginBorders) / static_cast<float>(d);
    }
    // Margins that use up the whole width give a step of 0. Dividing by it would yield a value
    // whose conversion to int is undefined.
    if (stepSize == 0 || !std::isfinite(stepSize))
        return;

    int step = StepAt(position, stepSize, n);
    if (step == _currentStep)
        return;
    _currentStep = step;
    // Indexes follow the order in which steps are first met. An arc of 4 slots that meets 2, 1,
    // -1, -2 numbers them 0 to 3, and the swing back finds the same entries again.
    int index = 0;
    for (; index < static_cast<int>(_angleItems.size()); ++index)
        if (_angleItems[index] == step)
            break;
    if (index == static_cast<int>(_angleItems.size()))
        _angleItems.push_back(step);
    OnValueChanged.Raise(index);
}

void Arrow::StopRoutine() {
    if (_routine.IsRunning())
        StopCoroutine(_routine);
    _routine = {};
}

void Arrow::Disable() {
    // A stop during the fade-in must not start the sweep afterwards.
    _fade.Kill();
    if (_sequence.IsValid())
        _sequence.Kill();
    if (_arrow) {
        engine::Vector3 scale = _arrow->localScale();
        // The pointer counts as enabled until the punch ends 0.3 seconds later. The strength is
        // taken from the current scale, so it looks alike at any size.
        _punch = engine::Tweens::DOPunchScale(_arrow.get(), scale * 1.011f, 0.3f, 10, 1).OnComplete([this] {
            _isEnabled = false;
            StopRoutine();
        });
    } else {
        _isEnabled = false;
        StopRoutine();
    }
}

void Arrow::DisableForce() {
    _fade.Kill();
    // A punch still running settles now instead of stopping a later activation.
    _punch.Complete();
    if (_sequence.IsValid())
        _sequence.Kill();
    _isEnabled = false;
    StopRoutine();
}

} // namespace OstrelRoulette
