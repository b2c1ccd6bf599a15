#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"

void UpgradesScreen::Initialize() {
    UIScreenAnimated::Initialize();
    auto& services = AllServices::Container();
    upgradesService = services.Single<UpgradesService>();
    currencyService = services.Single<CurrencyService>();
    if (closeButton)
        closeButton->onClick.AddListener<&UIScreenAnimated::CloseItself>(static_cast<UIScreenAnimated*>(this));
    if (currencyService)
        _currencyAdded = currencyService->CurrencyAdded().Connect(this, [this](CurrencyID) { UpdateItems(); });
    if (upgradesService)
        _upgraded = upgradesService->Upgraded().Connect(this, [this] { UpdateItems(); });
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
        item->Init(config);
        UpgradeType type = config.upgradeType;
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

void UpgradesScreen::UpdateItems() {
    for (auto& item : upgradeItems)
        if (item)
            item->UpdateItem();
}

engine::Task<> UpgradesScreen::Hide() {
    _currencyAdded.Disconnect();
    co_await UIScreenAnimated::Hide();
}

void UpgradesScreen::OnDestroy() {
    // Closing all screens at once skips Hide; the listeners still end with the screen.
    _currencyAdded.Disconnect();
    _upgraded.Disconnect();
}
