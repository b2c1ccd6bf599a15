/*
 * Builds the row of sport-object cards and handles their purchases. Init clears the earlier cards,
 * makes one per config, places it and connects its two buy events to OnBuyButtonPressed with the
 * card's own config. A money purchase is first checked against the service's next object and the
 * balance; an ad purchase goes to the ad manager and is completed in a callback. Without the sport
 * objects service found in Awake, a press does nothing.
 */
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Helpers/GameHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "engine/FindObjects.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/UI/RectTransform.h"

void SportObjectsList::Awake() {
    _sportObjectsService = AllServices::Container().Single<SportObjectsService>();
    _tutorialsService = AllServices::Container().Single<TutorialsService>();
    _levelManager = engine::FindObjectOfType<LevelManager>();
}

void SportObjectsList::Init(InGameScreen* inGameScreen,
                            const std::vector<PlayerSportObjectConfig>& playerSportObjectConfigs) {
    _inGameScreen = inGameScreen;
    // Done before the template is loaded, so old cards do not stay behind when it is missing.
    GameHelper::TryClearItems(_spawnedItems);
    const engine::Template* prefab = engine::Resources::LoadTemplate(itemTemplate);
    if (!prefab) {
        engine::Log::Error("There is no sport object card template " + itemTemplate);
        return;
    }
    for (std::size_t i = 0; i < playerSportObjectConfigs.size(); ++i) {
        auto* item = engine::Instantiate<SportObjectItem>(*prefab, holder.get());
        if (!item)
            continue;
        PlaceCard(item, static_cast<int>(i));
        // The place in the list is also the card's type, so the configs must come in the order of
        // the SportObjectType values.
        item->Init(playerSportObjectConfigs[i], static_cast<int>(i));
        // Copied into both handlers, since a click may come after the caller's vector is gone.
        const PlayerSportObjectConfig config = playerSportObjectConfigs[i];
        item->onBuyWithAd.Connect(this, [this, config] { OnBuyButtonPressed(true, config); });
        item->onBuyWithMoney.Connect(this, [this, config] { OnBuyButtonPressed(false, config); });
        _spawnedItems.emplace_back(item);
    }
}

void SportObjectsList::PlaceCard(SportObjectItem* item, int index) {
    auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    if (!rect)
        return;
    // With a width of 200 and a spacing of 24, the card at index 2 sits at x = 448; y stays as on
    // the template.
    const float step = rect->sizeDelta().x + itemsSpacing;
    rect->SetAnchoredPosition({step * static_cast<float>(index), rect->anchoredPosition().y});
}

void SportObjectsList::OnBuyButtonPressed(bool withAd, const PlayerSportObjectConfig& sportObjectConfig) {
    SportObjectsService* service = _sportObjectsService;
    if (!service)
        return;
    if (withAd) {
        // The callback takes the service and a config copy instead of this list, which may be gone
        // by the time the ad ends. The price plays no part on this path.
        if (auto* ads = Ostrel::OstrelToolKit::Instance().adManager())
            ads->ShowRewardedAd(
                NextSportObjectPlacement,
                [service, sportObjectConfig] { service->BuyNewSportObject(true, sportObjectConfig); }, [] {});
        return;
    }
    // A card that is stale or unaffordable buys nothing, so the tutorial must not move on either.
    const PlayerSportObjectConfig* next = service->NextSportObject();
    auto* currency = AllServices::Container().Single<CurrencyService>();
    if (!next || !(*next == sportObjectConfig) || !currency ||
        currency->GetCurrencyAmount(CurrencyID::Money) < sportObjectConfig.price)
        return;
    // Only step 2 of the introduction is moved on, and that happens before the purchase is made.
    if (_tutorialsService && _tutorialsService->CurrentTutorialType() == TutorialType::Introduce &&
        _tutorialsService->CurrentTutorialStep() == 2)
        _tutorialsService->MoveToNextStep(false);
    service->BuyNewSportObject(false, sportObjectConfig);
}
