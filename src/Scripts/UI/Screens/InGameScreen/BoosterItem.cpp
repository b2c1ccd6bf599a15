#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/Rendering/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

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
    OnBoosterEnded();
    if (timerText)
        timerText->SetText("");
}

void BoosterItem::TryUseSkill() {
    // The boosters themselves come with the booster service; until then the bar offers nothing.
}

void BoosterItem::OnBoosterEnded() {
    if (auto* screens = AllServices::Container().Single<ScreensService>()) {
        InGameScreen* screen = nullptr;
        if (screens->TryGet(ScreenID::InGameScreen, screen) && screen->GetBoosterItem(boosterType) == this)
            screen->RemoveBooster(boosterType);
    }
    if (bgFillImage)
        bgFillImage->SetFillAmount(1);
    if (animator)
        animator->SetTrigger(PlayTriggerId());
}
