/*
 * Holds the store screen's state in three groups: references set on the template, the chosen
 * category with its cells, and the services looked up in Initialize. ChooseCategory replaces the
 * category pointer, its type and the cells together, and the press handlers rely on the three
 * matching. The services and the category config are plain pointers that the screen does not own.
 */
#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine
class CurrencyService;
class ScrollArea;
class StoreCategoryItem;
class StoreItem;
class StoreManager;
class StoreService;
class SwipeButton;
class UpgradesService;
struct StoreCategoryConfig;

// The store scene's screen: category tabs, the chosen category's cells, the balances, the
// extra money and tickets buttons, the carousel arrows and the way back to the level.
class StoreScreen : public UIScreenAnimated {
public:
    // Set on the template.
    engine::Ref<engine::GameObject> TicketsCounter;
    engine::Ref<engine::Text> TicketsText;
    std::string categoryItemPref;
    std::string storeItemPref;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> extraMoneyButton;
    engine::Ref<engine::Button> extraTicketsButton;
    engine::Ref<engine::Transform> categoriesHolder;
    engine::Ref<engine::RectTransform> itemsHolder;
    engine::Ref<engine::Text> moneyBalanceText;
    engine::Ref<engine::Text> extraMoneyAmountText;
    engine::Ref<SwipeButton> LeftButton;
    engine::Ref<SwipeButton> RightButton;
    // The leading :: names the global class, because the member of the same name hides it inside
    // this class.
    engine::Ref<::ScrollArea> ScrollArea;
    engine::Ref<engine::Slider> ticketsProgressBar;
    float _extraMoneyAmount = 0;

    // Points into the static config and stays null until a tab is chosen.
    const StoreCategoryConfig* CurrentConfig = nullptr;
    StoreCategoryType CurrentCategory = StoreCategoryType::Unknown;

    static constexpr const char* ExtraMoneyPlacement = "store_extra_money";
    static constexpr const char* ItemStepPlacement = "store_item_step";
    static constexpr int ExtraTicketsAmount = 2;
    // The grid of cells.
    int columns = 4;
    // Gap in both directions, added to the cell's own size: 100-unit cells with 16 here sit 116
    // apart.
    float cellSpacing = 16;

    ScreenID GetScreenID() const override { return ScreenID::StoreScreen; }
    void Initialize() override;
    engine::Task<> Hide() override;
    void OnDestroy() override;

    void UpdateItems();
    void UpdateItemsInHats();
    void UpdateItemsInSkins();
    void ChooseCategory(StoreCategoryItem* categoryItem);
    void OnSingleItemPressed(StoreItem* item);
    void OnSingleItemAdWatched(StoreItem* item);

    // 2000 for every started three minutes of play time.
    static float ExtraMoneyFor(double playSeconds);
    // Worked out once during Initialize and not raised while the screen is open, so the label and
    // the payout agree.
    float ExtraMoneyAmount() const { return _extraMoney; }

    const std::vector<engine::Ref<StoreItem>>& SingleItems() const { return _singleItems; }
    const std::vector<engine::Ref<StoreCategoryItem>>& CategoryItems() const { return _categoryItems; }

private:
    void SpawnCategories();
    void SetupExtraButtons();
    void OnExtraMoney();
    void OnExtraTickets();
    void UnbindTexts();
    void PlaceCell(StoreItem* cell, int index);
    StoreCategoryConfig* FirstCategory(StoreCategoryType type) const;

    // Cells of the chosen category only, in grid order. Null items in the config get no cell, so
    // positions here can differ from the config's.
    std::vector<engine::Ref<StoreItem>> _singleItems;
    std::vector<engine::Ref<StoreCategoryItem>> _categoryItems;
    StoreService* _storeService = nullptr;
    CurrencyService* _currencyService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    engine::Ref<StoreManager> _storeManager;
    float _extraMoney = 0;
    // The labels actually registered with CurrencyService; empty when there was none, or once
    // UnbindTexts has run.
    engine::Ref<engine::Text> _boundMoneyText;
    engine::Ref<engine::Text> _boundTicketsText;
};
