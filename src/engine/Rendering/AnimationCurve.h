#pragma once
#include <vector>

#include "engine/Json.h"

namespace engine {

// One key of a curve: the value at a time, and the slopes arriving and leaving.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A value over time through keys, joined by cubic Hermite segments (an infinite
// tangent holds the value until the next key). Before the first key it gives the
// first value, after the last the last value; with no keys, 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // Keeps the keys in time order; gives the new key's index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);

private:
    std::vector<Keyframe> _keys;
};

// {"keys": [{"time":0, "value":0, "inTangent":0, "outTangent":1}, ...]}
void to_json(Json& j, const Keyframe& k);
void from_json(const Json& j, Keyframe& k);
void to_json(Json& j, const AnimationCurve& c);
void from_json(const Json& j, AnimationCurve& c);

} // namespace engine
