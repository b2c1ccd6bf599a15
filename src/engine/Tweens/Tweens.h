#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Tweens/Tween.h"

namespace engine {
class Object;

// Making and finding tweens. Shortcuts for transforms are in TransformTweens.h,
// for interface elements in UITweens.h.
namespace Tweens {

// A value tweened from what the getter gives when it starts to `end`.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

Sequence NewSequence();

// Kills the running tweens with this target (not those nested in a sequence);
// says how many.
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);
void KillAll(bool complete = false);
int ActiveCount();

} // namespace Tweens
} // namespace engine
