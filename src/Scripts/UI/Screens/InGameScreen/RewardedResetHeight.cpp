/*
 * Runs the show-and-hide cycle of the rewarded sale button, using the offer ladder in the static
 * data. Awake finds the config and may open the first showing; Update then counts either the shown
 * time or the waited time, and SetRewardedButtonEnabled makes each switch and zeroes both
 * counters. A showing that runs out moves the ladder index up by one, and a claimed reward sets it
 * back to 0.
 */
#include "Scripts/UI/Screens/InGameScreen/RewardedResetHeight.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaturatingAdd.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace {
struct RewardedSaleLog {
    bool noOffersLogged = false;
};
} // namespace

void RewardedResetHeight::Awake() {
    if (auto* data = AllServices::Container().Single<StaticDataService>())
        buttonConfig = &data->MainGameConfig().rewardedButtonConfig;
    if (!HasOffers()) {
        auto& log = engine::Engine::Instance().System<RewardedSaleLog>();
        if (!log.noOffersLogged) {
            log.noOffersLogged = true;
            engine::Log::Warning("The rewarded sale has no offers; its button stays hidden");
        }
        SetRewardedButtonEnabled(false);
        return;
    }
    if (CurrObjectIndex() < buttonConfig->MinLevelToShow()) {
        SetRewardedButtonEnabled(false);
    } else {
        SetRewardedButtonEnabled(true);
        // Added after the switch above, which draws a new lifeTime and would overwrite the bonus.
        lifeTime += FirstShowingBonus;
    }
}

bool RewardedResetHeight::HasOffers() const {
    // Covers two cases: without a StaticDataService buttonConfig stays null, and an empty ladder
    // has nothing to show.
    return buttonConfig && !buttonConfig->ButtonsData().empty();
}

int RewardedResetHeight::CurrObjectIndex() const {
    auto* data = AllServices::Container().Single<StaticDataService>();
    return data ? data->DataHolder().playerSportObjectsData.currObjectIndex : 0;
}

void RewardedResetHeight::SetRewardedButtonEnabled(bool enabled) {
    // No ladder, no offer: the button never shows.
    if (!HasOffers())
        enabled = false;
    // A switch in either direction uses up a pending request, so one request shortens one wait
    // only.
    isTriggeredShowRewarded = false;
    UpdateImage();
    isShowing = enabled;
    if (engine::Button* b = button.get()) {
        // The whole button with its label and its offline cover: a hidden one draws and
        // catches nothing.
        b->gameObject()->SetActive(enabled);
        b->SetInteractable(enabled);
    }
    currentLivedTime = 0;
    currentWaitedTime = 0;
    if (enabled) {
        // Stays set from the first showing on, which lets Update bring the button back without a
        // request. Until then a hidden button waits for TriggerShowRewardedButton.
        wasTriggeredShowRewarded = true;
        lifeTime = buttonConfig->GetRandomButtonLifetime();
    }
}

void RewardedResetHeight::UpdateImage() {
    engine::Button* b = button.get();
    if (!b || !HasOffers())
        return;
    if (engine::Image* image = b->image())
        image->SetSprite(buttonConfig->GetButtonData().sprite);
}

void RewardedResetHeight::RaiseLevelIndex() {
    if (buttonConfig)
        buttonConfig->SetRewardedLevelIndex(engine::SaturatingAdd(buttonConfig->RewardedLevelIndex(), 1));
}

void RewardedResetHeight::Update() {
    if (!HasOffers() || CurrObjectIndex() < buttonConfig->MinLevelToShow())
        return;
    const float dt = engine::Time::deltaTime();
    if (isShowing) {
        if (currentLivedTime >= lifeTime) {
            SetRewardedButtonEnabled(false);
            RaiseLevelIndex();
        }
        currentLivedTime += dt;
        return;
    }
    float wait = 0;
    if (isTriggeredShowRewarded)
        wait = waitTime;
    else if (wasTriggeredShowRewarded)
        wait = ReturnWaitTime;
    else
        return;
    // The counter keeps running when a request arrives and only the limit changes: 12 seconds into
    // the 30-second wait, a request with waitTime at 10 shows the button on the next Update.
    if (currentWaitedTime >= wait)
        SetRewardedButtonEnabled(true);
    currentWaitedTime += dt;
}

void RewardedResetHeight::TriggerShowRewardedButton() {
    isTriggeredShowRewarded = true;
}

void RewardedResetHeight::ApplayReward() {
    SetRewardedButtonEnabled(false);
    if (buttonConfig)
        buttonConfig->SetRewardedLevelIndex(0);
}

void RewardedResetHeight::OnApplicationQuit() {
    RaiseLevelIndex();
}
