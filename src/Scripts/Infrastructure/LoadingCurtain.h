#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Tweens/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

// The persistent curtain in front of level and store loads: fades in over 0.2 s,
// covers the load, fades out once the next state is set up.
class LoadingCurtain : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    // Looks of the first level load of a run and of every other load.
    engine::Ref<engine::GameObject> splashStyle;
    engine::Ref<engine::GameObject> transitionStyle;

    void Awake() override;
    // Not awaited by callers. `callback` runs once the curtain is fully up, unless another
    // show or a hide came first: what it covered for has been left by then.
    void Show(bool splashType, std::function<void()> callback = {});
    // Waits for a running fade-in before fading out.
    void Hide();
    bool IsShowed() const { return _showed; }

private:
    engine::Task<> ShowAsync(bool splashType, std::function<void()> callback, int show);
    engine::Routine HideRoutine();
    engine::CanvasGroup* _curtain = nullptr;
    bool _showed = false;
    // Counts shows and hides, so a show knows when it was overtaken.
    int _shows = 0;
    engine::Coroutine _hide;
    engine::Tween _fadeOut;
};
