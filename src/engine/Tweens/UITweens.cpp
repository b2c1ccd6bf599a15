/*
 * Builds tweens that read and write one property of an interface element. Each shortcut captures
 * the raw element pointer in its getter and setter and passes the element as target, whose alive
 * token stops the tween from using them after the element is destroyed.
 */
#include "engine/Tweens/UITweens.h"

#include "engine/Tweens/TweenCore.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace engine::Tweens {
namespace {
template <class T, class G, class S>
Tween Make(const Object* target, G getter, S setter, const T& end, float duration) {
    // NewTweener accepts a null target, but the getter would then read through a null pointer.
    if (!target)
        return {};
    return Tween(detail::NewTweener<T>(std::move(getter), std::move(setter), end, duration, target));
}
} // namespace

// Writes both axes at each step, so with a single-axis tween running alongside, the later one in
// the manager's list wins.
Tween DOAnchorPos(RectTransform* r, Vector2 end, float duration) {
    return Make<Vector2>(
        r, [r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, end,
        duration);
}

// The setter reads y afresh each time, so a DOAnchorPosY can run on the same element.
Tween DOAnchorPosX(RectTransform* r, float end, float duration) {
    return Make<float>(
        r, [r] { return r->anchoredPosition().x; },
        [r](const float& v) { r->SetAnchoredPosition(Vector2(v, r->anchoredPosition().y)); }, end, duration);
}

Tween DOAnchorPosY(RectTransform* r, float end, float duration) {
    return Make<float>(
        r, [r] { return r->anchoredPosition().y; },
        [r](const float& v) { r->SetAnchoredPosition(Vector2(r->anchoredPosition().x, v)); }, end, duration);
}

Tween DOFade(CanvasGroup* g, float alpha, float duration) {
    return Make<float>(
        g, [g] { return g->alpha(); }, [g](const float& v) { g->SetAlpha(v); }, alpha, duration);
}

Tween DOColor(Graphic* g, Color end, float duration) {
    return Make<Color>(
        g, [g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, end, duration);
}

Tween DOFade(Graphic* g, float alpha, float duration) {
    return Make<float>(
        g, [g] { return g->color().a; },
        [g](const float& a) {
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        alpha, duration);
}

// Only the end is clamped, 1.5 becoming 1; an overshooting ease can still pass it on the way.
Tween DOFillAmount(Image* image, float end, float duration) {
    return Make<float>(
        image, [image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
        Mathf::Clamp01(end), duration);
}

} // namespace engine::Tweens
