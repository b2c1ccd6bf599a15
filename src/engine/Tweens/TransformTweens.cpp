/*
 * Builds tweens that read and write a transform through a pair of lambdas, with the transform also
 * passed as the tween's target. Plain moves and scales go through Make. Rotations add a start-up
 * hook that picks the short way round, while punches and shakes replace the evaluation with a path
 * of offsets from the start value.
 */
#include "engine/Tweens/TransformTweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens/TweenCore.h"

namespace engine::Tweens {
namespace {
// T is the animated value: a Vector3 for a whole vector, a float for a single axis. The null check
// comes first because the lambdas use the pointer without testing it.
template <class T, class G, class S>
Tween Make(Transform* t, G getter, S setter, const T& end, float duration) {
    if (!t)
        return {};
    return Tween(detail::NewTweener<T>(std::move(getter), std::move(setter), end, duration, t));
}

// Each axis turns by the shorter way from where it starts.
void ShortestWay(detail::TweenerCore<Vector3>& core) {
    // Brings a difference into -180..180. The remainder keeps its sign, so 350 becomes -10 and
    // -270 becomes 90; exactly 180 stays.
    auto wrap = [](float d) {
        d = std::fmod(d, 360.0f);
        if (d > 180)
            d -= 360;
        if (d < -180)
            d += 360;
        return d;
    };
    // Only the end moves, and it may leave 0..360: from 350 to 10 the difference of -340 wraps to
    // 20, so the end becomes 370.
    Vector3 d = core.end - core.start;
    core.end = core.start + Vector3(wrap(d.x), wrap(d.y), wrap(d.z));
}

// Half-swings that shrink to nothing at the end.
float PunchCurve(float t, int halfSwings, float elasticity) {
    // Positive halves go towards the punch, negative ones past the start, cut down by elasticity.
    // With 4 half-swings and elasticity 0.5, t = 0.125 gives 0.875 and t = 0.375 gives -0.5 *
    // 0.625 = -0.3125. The factor 1 - t brings the end to 0.
    float s = std::sin(Mathf::PI * static_cast<float>(halfSwings) * t);
    if (s < 0)
        s *= elasticity;
    return s * (1 - t);
}

// Rate times duration with the fraction dropped: 10 per second over 0.35 s gives 3. At least 2, so
// that a punch swings both ways and a shake has one offset between its two zero ends.
int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// A shake keeps its path in the tween itself: its callbacks hold only a pointer, no heap block.
struct ShakeCore : detail::TweenerCore<Vector3> {
    int segments = 2;
    Vector3 strength;
    float randomness = 0;
    bool fadeOut = true;
    bool snapping = false;
    std::vector<Vector3, PoolAllocator<Vector3>> points;

    // Drawn when the shake starts: offsets that swing to and fro, shrinking when
    // fading out, back to zero at the end.
    void DrawPath() {
        // Drops the points of any earlier draw, so a second call makes a new path and not a longer
        // one.
        points.clear();
        points.reserve(static_cast<std::size_t>(segments) + 1);
        points.push_back(Vector3());
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < segments; ++i) {
            // With 4 segments the sizes are 1, 0.75 and 0.5, and the closing zero follows after
            // the loop.
            float size = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(segments) : 1.0f;
            float rad = angle * Mathf::Deg2Rad;
            points.push_back(Vector3(std::cos(rad) * strength.x * size, std::sin(rad) * strength.y * size, 0));
            // Half a turn puts the next point roughly opposite the last. A randomness of 90
            // spreads that turn over 90 to 270 degrees.
            angle += 180.0f + Random::Range(-randomness, randomness);
        }
        points.push_back(Vector3());
    }

    Vector3 At(const Vector3& start, float time) const {
        // Until DrawPath has run there is no path, so the position stays at the start.
        if (points.size() < 2)
            return start;
        // Turns time into a place on the path: with 5 points, 0.3 gives 1.2, a fifth of the way
        // from points[1] to points[2].
        float along = Mathf::Clamp01(time) * static_cast<float>(points.size() - 1);
        // Capped so that time 1 lands on the end of the last pair instead of reading past it.
        auto i = std::min(static_cast<std::size_t>(along), points.size() - 2);
        Vector3 v = start + Vector3::LerpUnclamped(points[i], points[i + 1], along - static_cast<float>(i));
        // Rounds the resulting local position, not just the offset.
        if (snapping)
            v = Vector3(std::round(v.x), std::round(v.y), std::round(v.z));
        return v;
    }
};
} // namespace

// The path is in world space: each write goes through SetPosition, which converts for wherever the
// parent is at that moment.
Tween DOMove(Transform* t, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, end, duration);
}

// Writes back the y and z it has just read, so tweens of the other axes can run on the same
// transform at the same time.
Tween DOMoveX(Transform* t, float end, float duration) {
    return Make<float>(
        t, [t] { return t->position().x; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        end, duration);
}

Tween DOMoveY(Transform* t, float end, float duration) {
    return Make<float>(
        t, [t] { return t->position().y; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        end, duration);
}

// Under a rotated parent, a change of world z alone can alter several local axes.
Tween DOMoveZ(Transform* t, float end, float duration) {
    return Make<float>(
        t, [t] { return t->position().z; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.z = v;
            t->SetPosition(p);
        },
        end, duration);
}

// Writes the local value directly, so the whole path moves along with the parent.
Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, end,
        duration);
}

Tween DOLocalMoveX(Transform* t, float end, float duration) {
    return Make<float>(
        t, [t] { return t->localPosition().x; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween DOLocalMoveY(Transform* t, float end, float duration) {
    return Make<float>(
        t, [t] { return t->localPosition().y; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween DOLocalMoveZ(Transform* t, float end, float duration) {
    return Make<float>(
        t, [t] { return t->localPosition().z; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.z = v;
            t->SetLocalPosition(p);
        },
        end, duration);
}

Tween DOScale(Transform* t, Vector3 end, float duration) {
    return Make<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, end, duration);
}

// Uses one number for the three axes; the Vector3 overload deals with a null transform.
Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3(end, end, end), duration);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration) {
    if (!t)
        return {};
    // Interpolates Euler angles rather than quaternions, so each axis runs on its own.
    auto core = detail::NewTweener<Vector3>([t] { return t->eulerAngles(); },
                                            [t](const Vector3& v) { t->SetRotation(Quaternion::Euler(v)); },
                                            endEuler, duration, t);
    // The hook needs core.start, the angles the tween sets out from, so the choice of direction
    // waits until start-up.
    core->onStartup = ShortestWay;
    return Tween(core);
}

Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration) {
    if (!t)
        return {};
    // Works like DORotate but on the local rotation, so a turning parent carries the motion with
    // it.
    auto core = detail::NewTweener<Vector3>(
        [t] { return t->localEulerAngles(); },
        [t](const Vector3& v) { t->SetLocalRotation(Quaternion::Euler(v)); }, endEuler, duration, t);
    core->onStartup = ShortestWay;
    return Tween(core);
}

Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t)
        return {};
    auto core =
        detail::NewTweener<Vector3>([t] { return t->localScale(); },
                                    [t](const Vector3& v) { t->SetLocalScale(v); }, Vector3(), duration, t);
    const int halves = Swings(vibrato, duration);
    // Kept in 0..1 so that a swing past the start is never stretched by this factor.
    elasticity = Mathf::Clamp01(elasticity);
    core->ease = Ease::Linear;
    // The end argument is ignored: the result is the start plus an offset that shrinks to zero, so
    // the scale returns to where it was.
    core->evaluate = [punch, halves, elasticity](const Vector3& start, const Vector3&, float time) {
        return start + punch * PunchCurve(time, halves, elasticity);
    };
    return Tween(core);
}

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                           fadeOut);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    if (!t)
        return {};
    // Asking for a ShakeCore here is what makes the downcast in onStartup valid.
    auto core = detail::NewTweener<Vector3, ShakeCore>([t] { return t->localPosition(); },
                                                       [t](const Vector3& v) { t->SetLocalPosition(v); },
                                                       Vector3(), duration, t);
    // DrawPath and At read these fields later, so they are filled in before the tween is handed
    // out.
    core->segments = Swings(vibrato, duration);
    core->strength = strength;
    core->randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    core->fadeOut = fadeOut;
    core->snapping = snapping;
    core->ease = Ease::Linear;
    core->onStartup = [](detail::TweenerCore<Vector3>& c) { static_cast<ShakeCore&>(c).DrawPath(); };
    // Holds a bare pointer because an owning one would make the core keep itself alive through its
    // own callback.
    core->evaluate = [shake = core.get()](const Vector3& start, const Vector3&, float time) {
        return shake->At(start, time);
    };
    return Tween(core);
}

} // namespace engine::Tweens
