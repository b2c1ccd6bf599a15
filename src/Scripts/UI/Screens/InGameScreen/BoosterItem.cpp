/*
 * Runs one booster button, from its look to the advert that starts the booster. Init binds it to a
 * type and its config, a tap asks for a rewarded advert, and the reward starts the booster through
 * BoostersService. The button keeps no time of its own: OnUpdate draws the fill from the service's
 * timer, and OnBoosterEnded takes the button out of the screen that holds it.
 */
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

// The name is hashed once, on the first call, and the id is shared by all the buttons.
int BoosterItem::PlayTriggerId() {
    static const int id = engine::Animator::StringToHash("Play");
    return id;
}

int BoosterItem::StopTriggerId() {
    static const int id = engine::Animator::StringToHash("Stop");
    return id;
}

void BoosterItem::Init(::BoosterType type) {
    boosterType = type;
    boostersService = AllServices::Container().Single<BoostersService>();
    if (selectButton)
        selectButton->onClick.AddListener<&BoosterItem::TryUseSkill>(this);
    if (auto* data = AllServices::Container().Single<StaticDataService>())
        boosterConfig = data->MainGameConfig().boostersPackConfig.GetBoosterConfig(type);
    if (boosterConfig) {
        if (bgImage)
            bgImage->SetSprite(boosterConfig->menuButtonBgSprite);
        if (bgFillImage)
            bgFillImage->SetSprite(boosterConfig->menuButtonBgSprite);
        if (fgImage)
            fgImage->SetSprite(boosterConfig->menuButtonFgSprite);
    }
    if (animator)
        animator->SetTrigger(PlayTriggerId());
    // InGameScreen adds the button to its list only after Init, so the lookup inside does not find
    // this button and the call just shows it as ready. Were it listed already, it would be removed
    // here.
    OnBoosterEnded();
    if (timerText)
        timerText->SetText("");
}

void BoosterItem::TryUseSkill() {
    if (!boostersService || boostersService->IsBoosterActive(boosterType))
        return;
    if (auto* ads = Ostrel::OstrelToolKit::Instance().adManager()) {
        // The button may be gone when the advert ends, so the callback holds only the type, by
        // value, and looks the service up anew.
        const ::BoosterType type = boosterType;
        ads->ShowRewardedAd(
            BoostersService::BoosterMenuPlacement,
            [type] {
                if (auto* service = AllServices::Container().Single<BoostersService>())
                    service->UseSkill(type);
            },
            [] {});
    }
    if (animator)
        animator->SetTrigger(StopTriggerId());
}

void BoosterItem::OnUpdate() {
    // A duration of zero or less leaves the fill alone, which also keeps the division below away
    // from zero.
    if (!bgFillImage || !boostersService || !boosterConfig || boosterConfig->duration <= 0)
        return;
    bgFillImage->SetFillAmount(boostersService->GetBoosterTimer(boosterType) / boosterConfig->duration);
}

void BoosterItem::OnBoosterEnded() {
    if (auto* screens = AllServices::Container().Single<ScreensService>()) {
        InGameScreen* screen = nullptr;
        // Both screens can hold a button of the same type, so the pointer is compared as well: a
        // button removes itself and not its twin.
        if (screens->TryGet(ScreenID::InGameScreen, screen) && screen->GetBoosterItem(boosterType) == this)
            screen->RemoveBooster(boosterType);
        BattleScreen* battleScreen = nullptr;
        if (screens->TryGet(ScreenID::BattleScreen, battleScreen) &&
            battleScreen->GetBoosterItem(boosterType) == this)
            battleScreen->RemoveBooster(boosterType);
    }
    ShowReady();
}

void BoosterItem::ShowReady() {
    if (bgFillImage)
        bgFillImage->SetFillAmount(1);
    if (animator)
        animator->SetTrigger(PlayTriggerId());
}
