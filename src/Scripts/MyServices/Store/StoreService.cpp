/*
 * Decides which store items are open, records purchases and watched adverts, and puts the chosen
 * item on the player. The strategy picked in the constructor rewrites character prices in the
 * shared configuration, and the unlock rules then read those prices together with the saved item
 * data. Purchases and completed advert counts both end in UseItem, which applies the item, saves
 * it as active and refreshes an open store screen. The store player comes from the manager found
 * by FindStoreManager, so that lookup has to come before an item can reach a player.
 */
#include "Scripts/MyServices/Store/StoreService.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/CharacterOpenStrategyByDiamonds.h"
#include "Scripts/MyServices/Store/CharacterOpenStrategyByRewards.h"
#include "Scripts/MyServices/Store/CharacterOpenStrategyByTickets.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/Store/StorePlayerController.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/FindObjects.h"
#include "engine/Log.h"
#include "engine/SaturatingAdd.h"

namespace {
std::string CategoryName(StoreCategoryType category) {
    switch (category) {
    case StoreCategoryType::Skin:
        return "Skin";
    case StoreCategoryType::Hat:
        return "Hat";
    case StoreCategoryType::Character:
        return "Character";
    case StoreCategoryType::Unknown:
        return "Unknown";
    }
    // Reached only by a value outside the enumerators, which is logged as its number.
    return std::to_string(static_cast<int>(category));
}

std::unique_ptr<CharacterOpenStrategy> ChooseStrategy(int value, StaticDataService* dataService) {
    switch (value) {
    case 0:
    case 1:
        return std::make_unique<CharacterOpenStrategyByDiamonds>(dataService);
    case 2:
        return std::make_unique<CharacterOpenStrategyByTickets>(dataService);
    // Every value other than 0, 1 and 2, negative ones included, selects the advert strategy.
    default:
        return std::make_unique<CharacterOpenStrategyByRewards>(dataService);
    }
}
} // namespace

StoreService::StoreService(StaticDataService* dataService, ScreensService* screensService,
                           CurrencyService* currencyService)
    : _dataService(dataService), _screensService(screensService), _currencyService(currencyService) {
    // Read once: a later change of the switch takes effect at the next start of the app.
    StrategyIndex = GlobalVariables::StrategyForCharacterOpenAndAdShowing();
    _characterOpenStrategy = ChooseStrategy(StrategyIndex, _dataService);
    // Prices are rewritten here, before any unlock check of this service can read them.
    _characterOpenStrategy->SetLogic();
    _storeCustomLogic = std::make_unique<StoreCustomLogic>(this);
    KeepCharactersOpenedWithAdverts();
}

void StoreService::KeepCharactersOpenedWithAdverts() {
    // The money and ticket strategies do not read a character's advert count, and the strategy
    // can change from one start to the next: a character whose adverts were watched in full is
    // marked open, so it stays the player's under every strategy.
    StoreCategoryConfig* characters =
        _dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig.GetCategory(
            StoreCategoryType::Character);
    if (!characters)
        return;
    // The threshold is the advert strategy's constant and not the item's own adsRequired, since
    // that field is set to the constant only while the advert strategy is active.
    for (const auto& item : characters->items)
        if (item) {
            StoreItemData& data = _dataService->DataHolder().storeData.GetStoreItemData(item->id);
            if (data.adsWatched >= CharacterOpenStrategyByRewards::AdsRequired)
                data.Unlocked = true;
        }
}

// The cast of an empty pointer gives null, so without a strategy all three checks answer false.
bool StoreService::IsByTickets() const {
    return dynamic_cast<CharacterOpenStrategyByTickets*>(_characterOpenStrategy.get()) != nullptr;
}
bool StoreService::IsByDiamonds() const {
    return dynamic_cast<CharacterOpenStrategyByDiamonds*>(_characterOpenStrategy.get()) != nullptr;
}
bool StoreService::IsByRewards() const {
    return dynamic_cast<CharacterOpenStrategyByRewards*>(_characterOpenStrategy.get()) != nullptr;
}

// The first rule that applies decides: the Unlocked flag, then a money price, then the character
// strategy, then adverts. A free item that needs 3 adverts is locked at 2 watched and open at 3.
bool StoreService::IsItemUnlocked(const AbstractStoreItemConfig& item, int& adsViewed,
                                  StoreCategoryType category) {
    const StoreItemData& data = _dataService->DataHolder().storeData.GetStoreItemData(item.id);
    // Filled before any return, so the caller gets the count for open items as well.
    adsViewed = data.adsWatched;
    if (data.Unlocked)
        return true;
    // With a money price, watched adverts do not open the item.
    if (item.cost != 0)
        return data.isBoughtWithMoney;
    if (category == StoreCategoryType::Character && _characterOpenStrategy) {
        // Under the ticket strategy a ticket price of zero means the character is free.
        if (IsByTickets())
            return data.isBoughtWithTickets || item.ticketsCost == 0;
        if (IsByDiamonds())
            return data.isBoughtWithMoney;
    }
    return data.adsWatched >= item.adsRequired;
}

bool StoreService::IsItemActive(const AbstractStoreItemConfig& item, StoreCategoryType category) {
    return _dataService->DataHolder().storeData.GetStoreCategoryActiveItemId(Resolve(category)) == item.id;
}

void StoreService::SetCategoryActiveItemId(const AbstractStoreItemConfig& item, StoreCategoryType category) {
    // Resolved the same way as in IsItemActive, so for the same argument both reach the same
    // category's record.
    const StoreCategoryType resolved = Resolve(category);
    _dataService->DataHolder().storeData.GetStoreCategoryData(resolved).activeItemId = item.id;
    engine::Log::Info("Now " + item.id + " is active for " + CategoryName(resolved));
}

void StoreService::UseItem(PlayerController* player, const AbstractStoreItemConfig& item,
                           StoreCategoryType category) {
    _storeCustomLogic->UseItem(player, item, Resolve(category), false);
    SetCategoryActiveItemId(item, StoreCategoryType::Unknown);
    ::StoreScreen* screen = nullptr;
    // Refreshed last, once the new active id is stored; with no store screen open there is nothing
    // to update.
    if (_screensService && _screensService->TryGet(ScreenID::StoreScreen, screen))
        screen->UpdateItems();
}

PlayerController* StoreService::StorePlayer() const {
    ::StoreManager* manager = _storeManager.get();
    // Null when no manager has been found; callers pass that null on to UseItem.
    return manager ? manager->storePlayerController.get() : nullptr;
}

void StoreService::StoreItemBought(const AbstractStoreItemConfig& item) {
    StoreItemData& data = _dataService->DataHolder().storeData.GetStoreItemData(item.id);
    // All flags are set whichever currency was used, so the item stays open if another strategy is
    // chosen at a later start. The price is not taken in this method.
    data.isBoughtWithMoney = true;
    data.isBoughtWithTickets = true;
    data.Unlocked = true;
    UseItem(StorePlayer(), item, StoreCategoryType::Unknown);
}

void StoreService::StoreItemAdWatched(const AbstractStoreItemConfig& item) {
    StoreItemData& data = _dataService->DataHolder().storeData.GetStoreItemData(item.id);
    data.adsWatched = engine::SaturatingAdd(data.adsWatched, 1);
    // Outside the advert strategy an advert for a character only counts.
    if (_currentStoreCategory == StoreCategoryType::Character && !IsByRewards())
        return;
    // With 3 adverts required, the first two only raise the count and the third puts the item on.
    // Any further advert passes the check and applies it again.
    if (data.adsWatched >= item.adsRequired)
        UseItem(StorePlayer(), item, StoreCategoryType::Unknown);
}

// Restores the saved look by calling the custom logic directly, so the active ids are not written
// again and the store screen is not refreshed.
void StoreService::SetItemsFromData(PlayerController* player) {
    auto& storeData = _dataService->DataHolder().storeData;
    for (const auto& category :
         _dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig.categoryConfigs) {
        const std::string id = storeData.GetStoreCategoryActiveItemId(category.storeCategoryType);
        // An empty id means nothing was chosen in this category; an id the configuration does not
        // know is skipped below.
        if (id.empty())
            continue;
        if (const AbstractStoreItemConfig* item = category.GetItemConfig(id))
            _storeCustomLogic->UseItem(player, *item, category.storeCategoryType, true);
    }
}

// Each item is compared with the whole balance, not with what earlier items would leave. With 500
// money and locked items at 300 and 400, the count is 2. Without a currency service the balance is
// zero and nothing counts.
bool StoreService::CanBuyAnything(int& count) {
    const float money = _currencyService ? _currencyService->GetCurrencyAmount(CurrencyID::Money) : 0.0f;
    count = 0;
    for (const auto& category :
         _dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig.categoryConfigs)
        for (const auto& item : category.items) {
            if (!item)
                continue;
            int adsViewed = 0;
            // The Unknown category is harmless to the result: items that pass the cost test have a
            // money price, and IsItemUnlocked settles those before it looks at the category.
            if (!IsItemUnlocked(*item, adsViewed, StoreCategoryType::Unknown) && item->cost > 0 &&
                static_cast<float>(item->cost) <= money)
                ++count;
        }
    return count > 0;
}

void StoreService::InjectScreenService(::StoreScreen* storeScreen) {
    _storeScreen = storeScreen;
}

// Forgets the screen set by InjectScreenService.
void StoreService::RemoveScreenService() {
    _storeScreen.reset();
}

void StoreService::FindStoreManager() {
    // Each call overwrites the earlier result, including with null when the scene has no manager.
    _storeManager = engine::FindObjectOfType<::StoreManager>();
}
