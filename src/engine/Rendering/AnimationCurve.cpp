/*
 * Stores keys in time order and evaluates the curve by finding the two keys around a time and
 * blending their values and slopes. The constructor sorts and AddKey inserts in place, and
 * Evaluate's binary search depends on that order. JSON loading goes through the same constructor,
 * so keys in a file may come in any order.
 */
#include "engine/Rendering/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The stable sort keeps keys with equal times in the order given, which decides the values on
    // either side of a jump.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both inner tangents equal the chord's slope, which makes the cubic a straight line: from (0,
    // 0) to (2, 1) the slope is 0.5 and time 1 gives 0.5. Equal times would divide by zero, so
    // they get slope 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key whose time is already present goes after the existing ones.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(_keys.insert(it, key) - _keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // Finds the first key later than time, so with keys at 0, 1, 1 and 2, time 1 starts from the
    // second key at 1 and takes its value.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0)
        return b.value;
    // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights for the two values and two slopes. Tangents are per unit of time, so they
    // are scaled by dt to fit s, which runs from 0 to 1.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void to_json(Json& j, const Keyframe& k) {
    j = Json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const Json& j, Keyframe& k) {
    k.time = j.value("time", 0.0f);
    k.value = j.value("value", 0.0f);
    k.inTangent = j.value("inTangent", 0.0f);
    k.outTangent = j.value("outTangent", 0.0f);
}

void to_json(Json& j, const AnimationCurve& c) {
    j = Json{{"keys", c.keys()}};
}

void from_json(const Json& j, AnimationCurve& c) {
    c = AnimationCurve(j.value("keys", std::vector<Keyframe>{}));
}

} // namespace engine
