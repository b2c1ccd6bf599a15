#pragma once
#include <memory>

#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "Scripts/Infrastructure/Service.h"
#include "Scripts/MyServices/Store/CharacterOpenStrategy.h"
#include "Scripts/MyServices/Store/StoreCustomLogic.h"
#include "engine/Object.h"

class CurrencyService;
class PlayerController;
class ScreensService;
class StaticDataService;
class StoreManager;
class StoreScreen;
struct AbstractStoreItemConfig;

// The store of looks: which skin, hat and character items are open and active, how they are
// acquired, and putting the active ones on a player. Operations given Unknown (-1) as the
// category use the one chosen on the store screen.
class StoreService : public Service {
public:
    // Chooses the character-open strategy from "ad_and_shop" and lets it rewrite the prices.
    StoreService(StaticDataService* dataService, ScreensService* screensService,
                 CurrencyService* currencyService);

    // adsViewed is the item's watched adverts. Only a category passed as Character applies
    // the strategy's rule.
    bool IsItemUnlocked(const AbstractStoreItemConfig& item, int& adsViewed, StoreCategoryType category);
    bool IsItemActive(const AbstractStoreItemConfig& item, StoreCategoryType category);
    void SetCategoryActiveItemId(const AbstractStoreItemConfig& item, StoreCategoryType category);
    // Puts the item on the player, makes it active and refreshes the open store screen.
    void UseItem(PlayerController* player, const AbstractStoreItemConfig& item, StoreCategoryType category);
    void StoreItemBought(const AbstractStoreItemConfig& item);
    void StoreItemAdWatched(const AbstractStoreItemConfig& item);
    // Every category's active item on the player; nothing is saved or made active.
    void SetItemsFromData(PlayerController* player);
    // count: the locked items that the current money can buy.
    bool CanBuyAnything(int& count);

    void SetCurrentStoreCategory(StoreCategoryType category) { _currentStoreCategory = category; }
    StoreCategoryType CurrentStoreCategory() const { return _currentStoreCategory; }
    void InjectScreenService(::StoreScreen* storeScreen);
    void RemoveScreenService();
    void FindStoreManager();

    ::StoreManager* StoreManager() const { return _storeManager.get(); }
    ::StoreScreen* StoreScreen() const { return _storeScreen.get(); }
    ::CharacterOpenStrategy* CharacterOpenStrategy() const { return _characterOpenStrategy.get(); }
    // The store scene's display character, or null while no store scene is known.
    PlayerController* StorePlayer() const;

    bool IsByTickets() const;
    bool IsByDiamonds() const;
    bool IsByRewards() const;

    int StrategyIndex = 0;

private:
    // Marks open every character whose saved adverts reach the advert strategy's count.
    void KeepCharactersOpenedWithAdverts();
    StoreCategoryType Resolve(StoreCategoryType category) const {
        return category == StoreCategoryType::Unknown ? _currentStoreCategory : category;
    }

    StaticDataService* _dataService;
    ScreensService* _screensService;
    CurrencyService* _currencyService;
    engine::Ref<::StoreManager> _storeManager;
    engine::Ref<::StoreScreen> _storeScreen;
    std::unique_ptr<::CharacterOpenStrategy> _characterOpenStrategy;
    StoreCategoryType _currentStoreCategory = StoreCategoryType::Skin;
    std::unique_ptr<StoreCustomLogic> _storeCustomLogic;
};
