/*
 * Builds one row for each configured upgrade and refreshes them all when currency is added or an
 * upgrade is made. Initialize connects the events, helps the tutorial along and then spawns the
 * rows. A press on a row's button does not touch the row: it goes to the upgrades service, whose
 * event comes back through UpdateItems. The connections capture this screen, so they must not
 * outlive it.
 */
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

void UpgradesScreen::Initialize() {
    // Must come first: the base takes the services, and without dataService SpawnItems would
    // return with no rows.
    UIScreenAnimated::Initialize();
    auto& services = AllServices::Container();
    upgradesService = services.Single<UpgradesService>();
    currencyService = services.Single<CurrencyService>();
    if (closeButton)
        closeButton->onClick.AddListener<&UIScreenAnimated::CloseItself>(
            static_cast<UIScreenAnimated*>(this));
    if (currencyService)
        _currencyAdded =
            currencyService->CurrencyAdded().Connect(this, [this](CurrencyID) { UpdateItems(); });
    if (upgradesService)
        _upgraded = upgradesService->Upgraded().Connect(this, [this] { UpdateItems(); });
    // The Introduce tutorial's step 3 is opening this screen; it makes sure the first upgrade
    // can be paid.
    auto* tutorials = services.Single<TutorialsService>();
    if (tutorials && tutorials->IsStepAndType(TutorialType::Introduce, 3)) {
        float money = currencyService ? currencyService->GetCurrencyAmount(CurrencyID::Money) : 0;
        // Only the shortfall is added: with money 4 the player gets 6, with 10 or more nothing.
        // The tutorial step advances in either case.
        if (currencyService && money < 10)
            currencyService->AddCurrency(CurrencyID::Money, 10 - money, nullptr, true);
        tutorials->MoveToNextStep(false);
    }
    // Spawned after the top-up, so the rows' first refresh already sees the added money.
    SpawnItems();
}

void UpgradesScreen::SpawnItems() {
    if (!dataService || !upgradesService)
        return;
    const engine::Template* prefab = engine::Resources::LoadTemplate(upgradeItemPrefab);
    if (!prefab) {
        engine::Log::Error("There is no upgrade item template " + upgradeItemPrefab);
        return;
    }
    for (const auto& config : dataService->MainGameConfig().upgradeConfigs) {
        auto* item = engine::Instantiate<UpgradeItem>(*prefab, upgradeItemsHolder.get());
        if (!item)
            continue;
        // The index counts the rows kept so far, not the configs, so an item that failed to
        // instantiate leaves no gap.
        PlaceRow(item, static_cast<int>(upgradeItems.size()));
        item->Init(config);
        UpgradeType type = config.upgradeType;
        // The handlers copy the service pointer and the type instead of capturing the screen or
        // the row, so a reward that arrives after the screen has closed does not reach into
        // either.
        UpgradesService* service = upgradesService;
        if (auto* adButton = item->ADUpgradeButton())
            adButton->onClick.AddListener([service, type] {
                if (auto* ads = Ostrel::OstrelToolKit::Instance().adManager())
                    ads->ShowRewardedAd(
                        "upgrade", [service, type] { service->MakeUpgrade(type, true); }, [] {});
            });
        if (auto* moneyButton = item->MoneyUpgradeButton())
            moneyButton->onClick.AddListener([service, type] { service->MakeUpgrade(type, false); });
        upgradeItems.emplace_back(item);
    }
}

void UpgradesScreen::PlaceRow(UpgradeItem* item, int index) {
    auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    if (!rect)
        return;
    // Offsets go down from zero: a row 100 high with spacing 30 gives a step of 130, so index 2
    // sits at -260. The template's x is kept.
    float step = rect->sizeDelta().y + itemsSpacing;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -step * static_cast<float>(index)});
}

void UpgradesScreen::UpdateItems() {
    for (auto& item : upgradeItems)
        if (item)
            item->UpdateItem();
}

engine::Task<> UpgradesScreen::Hide() {
    // Cut before the fade is awaited, so currency added during the fade no longer triggers a
    // refresh.
    _currencyAdded.Disconnect();
    co_await UIScreenAnimated::Hide();
}

void UpgradesScreen::OnDestroy() {
    // Closing all screens at once skips Hide; the listeners still end with the screen.
    _currencyAdded.Disconnect();
    // After a normal close Hide has already ended the currency connection; this one is ended only
    // here.
    _upgraded.Disconnect();
}
