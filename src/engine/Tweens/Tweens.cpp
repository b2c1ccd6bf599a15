/*
 * Makes tweens over plain getters and setters, and passes searches and kills on to the running
 * engine's TweenManager. Making a tween or sequence also registers it, so it plays without a
 * separate start call.
 */
#include "engine/Tweens/Tweens.h"

#include "engine/Tweens/TweenCore.h"
#include "engine/Tweens/TweenManager.h"

namespace engine::Tweens {
namespace {
// No target is set, so nothing ends the tween when an object dies: what the getter and setter
// capture must outlive it.
template <class T, class G, class S> Tween Make(G getter, S setter, const T& end, float duration) {
    auto core = detail::NewTweener<T>(std::move(getter), std::move(setter), end, duration, nullptr);
    return Tween(core);
}
} // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

// Still empty, it has length 0 and would complete and die on its first update, so add its tweens
// before then.
Sequence NewSequence() {
    auto core = std::allocate_shared<detail::SequenceCore>(PoolAllocator<detail::SequenceCore>{});
    detail::RegisterTween(core);
    return Sequence(core);
}

int Kill(const Object* target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}
bool IsTweening(const Object* target) {
    return TweenManager::Current().IsTweening(target);
}
void KillAll(bool complete) {
    TweenManager::Current().KillAll(complete);
}
// Paused tweens count here, whereas IsTweening looks only for playing ones.
int ActiveCount() {
    return TweenManager::Current().ActiveCount();
}

} // namespace engine::Tweens
