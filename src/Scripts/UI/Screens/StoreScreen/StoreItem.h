/*
 * Declares the store cell: widget references set on the template, plus the config and services
 * that Init binds. The screen creates a cell, calls Init once, listens to SelectButton and later
 * calls UpdateItem to redraw.
 */
#pragma once
#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class CharacterOpenStrategy;
class CurrencyService;
class StoreService;
struct AbstractStoreItemConfig;
struct StoreCategoryConfig;

// One cell of the store screen: its prices, its buy buttons and whether it is worn.
class StoreItem : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> cashBuyImage;
    engine::Ref<engine::Image> ticketsBuyImage;
    engine::Ref<engine::Text> adPriceText;
    engine::Ref<engine::Text> cashPriceText;
    engine::Ref<engine::Text> ticketsPriceText;
    engine::Ref<engine::GameObject> bgSelected;
    engine::Ref<engine::GameObject> bgDeselected;
    engine::Ref<engine::GameObject> buyAdBtn;
    engine::Ref<engine::GameObject> buyCashBtn;
    engine::Ref<engine::GameObject> buyForTicketsButton;

    // The service's strategy.
    ::CharacterOpenStrategy* CharacterOpenStrategy = nullptr;

    // Alpha of a buy image whose price exceeds the balance; affordable ones are drawn at 1.
    static constexpr float UnaffordableAlpha = 0.4f;

    // Keeps the item pointer without owning it, so the config must outlive the cell.
    void Init(const AbstractStoreItemConfig* item, const StoreCategoryConfig* category);
    // Does nothing until Init has supplied an item and found the store service.
    void UpdateItem();

    // Null when the template has no button, so callers test it before adding a listener.
    engine::Button* SelectButton() const { return selectButton.get(); }
    const AbstractStoreItemConfig* ItemConfig() const { return _itemConfig; }
    StoreCategoryType Category() const { return _category; }

private:
    void SetAdText(int adsViewed);

    const AbstractStoreItemConfig* _itemConfig = nullptr;
    StoreService* _storeService = nullptr;
    CurrencyService* _currencyService = nullptr;
    StoreCategoryType _category = StoreCategoryType::Unknown;
};
