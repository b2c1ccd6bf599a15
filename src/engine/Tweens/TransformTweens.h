#pragma once
#include "engine/Math.h"
#include "engine/Tweens/Tween.h"

namespace engine {
class Transform;

// Tweens of a transform; each takes the transform as its target, so it dies with
// the object. A null transform gives an empty tween (already done).
namespace Tweens {

Tween DOMove(Transform* transform, Vector3 end, float duration);
Tween DOMoveX(Transform* transform, float end, float duration);
Tween DOMoveY(Transform* transform, float end, float duration);
Tween DOMoveZ(Transform* transform, float end, float duration);
Tween DOLocalMove(Transform* transform, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* transform, float end, float duration);
Tween DOLocalMoveY(Transform* transform, float end, float duration);
Tween DOLocalMoveZ(Transform* transform, float end, float duration);

// The local scale; `From()` on the result makes it grow from `end` instead.
Tween DOScale(Transform* transform, Vector3 end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

// Euler angles in degrees, each axis the short way round.
Tween DORotate(Transform* transform, Vector3 endEuler, float duration);
Tween DOLocalRotate(Transform* transform, Vector3 endEuler, float duration);

// Swings the local scale by `punch` and back to where it was; `vibrato` swings
// per second, `elasticity` (0..1) how far it swings past the start.
Tween DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);

// Shakes the local position on x and y around where it was, ending there;
// `vibrato` shakes per second, `randomness` in degrees (0..180).
Tween DOShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);

} // namespace Tweens
} // namespace engine
