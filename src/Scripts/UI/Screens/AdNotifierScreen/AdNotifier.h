#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

// The countdown panel that announces an interstitial and the reward for watching it.
class AdNotifier : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Slider> loadingBarSlider;
    engine::Ref<engine::Text> loadingBarText;
    engine::Ref<engine::Text> DiamondsText;
    engine::Ref<engine::Text> TicketsText;

    // How long IsShowing stays true after the panel is hidden.
    static constexpr float HideDelaySeconds = 1.0f;
    float adDelaySeconds = 1;
    float currentAdDelaySeconds = 0;
    // What to do when the countdown ends.
    engine::Event<> OnFinishedLoading;

    // The panel is up or was hidden less than HideDelaySeconds ago.
    static bool& IsShowing();

    // Replaces every earlier handler with onFinishedLoading and starts the countdown.
    void Show(std::function<void()> onFinishedLoading);
    void Hide();
    // Money announced by the last countdown.
    float Reward() const { return reward; }
    // A countdown is under way (its handler has not run yet).
    bool IsCounting() const { return _countdown.IsRunning(); }

    void Awake() override;

private:
    engine::Routine Countdown();
    engine::Routine ClearShowingLater();
    void SetUpTexts(int strategy);

    float reward = 0;
    engine::Coroutine _countdown;
};
