#pragma once
#include <memory>
#include <vector>

namespace engine {
class Object;
namespace detail {
class TweenCore;
}

// Per-engine list of running tweens, advanced once a frame in the tween phase
// (after routines, before late updates), in the order they were made.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager, made on first use.
    static TweenManager& Current();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    void Update();

    // Tweens (not nested in a sequence) whose target is `target`.
    int KillTarget(const Object* target, bool complete);
    bool IsTweening(const Object* target) const;
    void KillAll(bool complete);
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

} // namespace engine
