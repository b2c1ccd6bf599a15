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
    // Not awaited by callers.
    void Show(bool splashType, std::function<void()> callback = {});
    // Waits for a running fade-in before fading out.
    void Hide();
    bool IsShowed() const { return _showed; }

private:
    engine::Task<> ShowAsync(bool splashType, std::function<void()> callback);
    engine::Routine HideRoutine();
    engine::CanvasGroup* _curtain = nullptr;
    bool _showed = false;
    engine::Coroutine _hide;
    engine::Tween _fadeOut;
};
