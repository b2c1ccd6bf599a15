#include "engine/Tweens/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens/TweenCore.h"

namespace engine {

TweenManager::TweenManager() {
    Engine::Instance().AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

namespace detail {
void RegisterTween(std::shared_ptr<TweenCore> tween) {
    TweenManager::Current().Add(std::move(tween));
}
} // namespace detail

TweenManager::~TweenManager() {
    // Callbacks may hold handles of their own tween; let go so nothing leaks.
    for (const auto& tween : _tweens)
        tween->ReleaseCallbacks();
}

TweenManager& TweenManager::Current() {
    return Engine::Instance().System<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    _tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    const FrameClock& clock = Engine::Instance().Clock();
    // Tweens made by callbacks are appended and start on the next frame; none leaves
    // the list before the sweep below, so the pointers stay good.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = _tweens[i].get();
        if (!tween->active || tween->parent)
            continue;
        try {
            tween->Update(tween->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in tween: ") + e.what());
            tween->KillSilently();
        } catch (...) {
            Log::Error("Exception in tween");
            tween->KillSilently();
        }
    }
    // Dead tweens let go of their callbacks here, never while one of them runs.
    std::erase_if(_tweens, [](const auto& t) {
        if (t->parent)
            return true; // owned by its sequence now
        if (t->active)
            return false;
        t->ReleaseCallbacks();
        return true;
    });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target)
        return 0;
    int count = 0;
    // Kills with completion run callbacks that may add tweens: those are left alone.
    const std::size_t existing = _tweens.size();
    for (std::size_t i = 0; i < existing; ++i)
        if (detail::TweenCore* tween = _tweens[i].get();
            tween->active && !tween->parent && tween->target == target && !tween->IsTargetDead()) {
            tween->Kill(complete);
            ++count;
        }
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& t) {
        return t->active && t->playing && !t->parent && t->target == target && !t->IsTargetDead();
    });
}

void TweenManager::KillAll(bool complete) {
    const std::size_t existing = _tweens.size();
    for (std::size_t i = 0; i < existing; ++i)
        if (detail::TweenCore* tween = _tweens[i].get(); !tween->parent)
            tween->Kill(complete);
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->active && !t->parent; }));
}

} // namespace engine
