#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"

#include <cmath>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace {
struct NotifierState {
    bool isShowing = false;
};

// Ten times the current sport object's mass income, times the earnings multiplier.
float AnnouncedMoney() {
    auto* data = AllServices::Container().Single<StaticDataService>();
    const MainGameConfig* config = data ? data->TryGetMainGameConfig() : nullptr;
    if (!config)
        return 0;
    const auto& items = config->playersConfig.playerItemConfigs;
    const int index = data->DataHolder().playerSportObjectsData.currObjectIndex;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return 0;
    return items[static_cast<std::size_t>(index)].massIncome * GlobalVariables::massModifier() * 10;
}
} // namespace

bool& AdNotifier::IsShowing() {
    return engine::Engine::Instance().System<NotifierState>().isShowing;
}

void AdNotifier::Awake() {
    if (panel)
        panel->SetActive(false);
}

void AdNotifier::Show(std::function<void()> onFinishedLoading) {
    // An earlier countdown, or the delayed clear of an earlier Hide, must not run on.
    StopAllCoroutines();
    OnFinishedLoading.Clear();
    if (onFinishedLoading)
        OnFinishedLoading.Connect(std::move(onFinishedLoading));

    adDelaySeconds = GlobalVariables::AdNotifierDuration();
    reward = AnnouncedMoney();
    SetUpTexts(GlobalVariables::StrategyForCharacterOpenAndAdShowing());

    // Up before the countdown starts: a countdown of 0 s ends on the next frame.
    if (panel)
        panel->SetActive(true);
    IsShowing() = true;
    _countdown = StartCoroutine(Countdown());
}

void AdNotifier::SetUpTexts(int strategy) {
    const bool money = strategy == 1 || strategy == 3;
    if (DiamondsText) {
        DiamondsText->gameObject()->SetActive(money);
        if (money)
            DiamondsText->SetText("+" + ToUiFormat(reward) + " <sprite=0>");
    }
    if (TicketsText) {
        TicketsText->gameObject()->SetActive(!money);
        if (!money)
            TicketsText->SetText("1/4");
    }
}

engine::Routine AdNotifier::Countdown() {
    // A length of 0 or less shows a full bar for one frame, never a division by zero.
    const bool hasLength = adDelaySeconds > 0;
    currentAdDelaySeconds = hasLength ? adDelaySeconds : 0;
    while (currentAdDelaySeconds >= 0) {
        if (loadingBarText)
            loadingBarText->SetText(
                engine::Format("AD IN {0}", static_cast<int>(std::ceil(currentAdDelaySeconds))));
        if (loadingBarSlider)
            loadingBarSlider->SetValue(hasLength ? currentAdDelaySeconds / adDelaySeconds : 1.0f);
        currentAdDelaySeconds -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    try {
        OnFinishedLoading.Raise();
    } catch (...) {
        Hide(); // the panel must not stay up over a failed request
        throw;
    }
    Hide();
}

void AdNotifier::Hide() {
    StopAllCoroutines();
    if (panel)
        panel->SetActive(false);
    StartCoroutine(ClearShowingLater());
}

engine::Routine AdNotifier::ClearShowingLater() {
    co_await engine::WaitForSeconds(HideDelaySeconds);
    IsShowing() = false;
}
