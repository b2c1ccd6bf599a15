#pragma once
#include "engine/Math.h"
#include "engine/Tweens/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface elements; each takes the element as its target, so it dies
// with the object. A null element gives an empty tween (already done).
namespace Tweens {

Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform* rect, float end, float duration);
Tween DOAnchorPosY(RectTransform* rect, float end, float duration);
Tween DOFade(CanvasGroup* group, float alpha, float duration);
// A graphic's (image's or label's) colour, or only its alpha.
Tween DOColor(Graphic* graphic, Color end, float duration);
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOFillAmount(Image* image, float end, float duration);

} // namespace Tweens
} // namespace engine
