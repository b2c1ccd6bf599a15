/*
 * Takes one answer to a booster offer and then closes the pop-up. The offer arrives as untyped
 * data through OnDataSet, Initialize dresses the panel from it, and the first of Accept or Decline
 * sets the shared _answered flag that blocks the other. OnClose hands the booster to the in-game
 * bar whatever the answer was.
 */
#include "Scripts/UI/Screens/BoosterOfferScreen/BoosterOfferScreen.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

void BoosterOfferScreen::OnDataSet(const std::any& dataToSet) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so data of
    // another type leaves the stored offer as it was.
    if (const auto* screenData = std::any_cast<BoosterScreenData>(&dataToSet))
        boosterScreenData = *screenData;
}

void BoosterOfferScreen::Initialize() {
    UIScreenAnimated::Initialize();
    if (panelImage)
        panelImage->SetSprite(boosterScreenData.boosterConfig.panelBgSprite);
    if (acceptButton)
        acceptButton->onClick.AddListener<&BoosterOfferScreen::Accept>(this);
    if (closeButton)
        closeButton->onClick.AddListener<&BoosterOfferScreen::Decline>(this);
}

void BoosterOfferScreen::Accept() {
    if (_answered)
        return;
    _answered = true;
    // Keep the callback: closing may destroy the screen before it runs.
    auto onAccept = boosterScreenData.onAccept;
    CloseItself();
    if (onAccept)
        onAccept();
}

void BoosterOfferScreen::Decline() {
    if (_answered)
        return;
    _answered = true;
    AdsWrap::ShowInterstitialAd(BoostersService::OfferClosedInterPlacement);
    CloseItself();
}

void BoosterOfferScreen::OnClose() {
    InGameScreen* inGameScreen = nullptr;
    if (screensService && screensService->TryGet(ScreenID::InGameScreen, inGameScreen))
        inGameScreen->SpawnBoosters({boosterScreenData.boosterConfig.boosterType});
}
