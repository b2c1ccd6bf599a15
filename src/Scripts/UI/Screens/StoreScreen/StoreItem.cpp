/*
 * Draws one store cell from its item config and the store service's current state. Init stores the
 * config and services, then calls UpdateItem, which re-reads unlock state, active state and
 * balances and resets texts, fades and buttons. The cell keeps no purchase state of its own, so
 * UpdateItem has to be called again after a purchase, a watched ad or a change of the active item.
 */
#include "Scripts/UI/Screens/StoreScreen/StoreItem.h"

#include "Scripts/Configs/StoreCategoryConfig.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Changes only the alpha, reading the colour back first so that the template's tint survives.
void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    if (!image)
        return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}
} // namespace

void StoreItem::Init(const AbstractStoreItemConfig* item, const StoreCategoryConfig* category) {
    auto& services = AllServices::Container();
    _storeService = services.Single<StoreService>();
    _currencyService = services.Single<CurrencyService>();
    _itemConfig = item;
    // Without a category the cell falls back to Unknown, and UpdateItem then skips its character
    // rules.
    _category = category ? category->storeCategoryType : StoreCategoryType::Unknown;
    if (iconImage && item)
        iconImage->SetSprite(item->icon);
    CharacterOpenStrategy = _storeService ? _storeService->CharacterOpenStrategy() : nullptr;
    UpdateItem();
}

void StoreItem::SetAdText(int adsViewed) {
    if (!adPriceText || !_itemConfig)
        return;
    // With three ads required and one viewed the text is "1/3"; a single-ad item reads "Free"
    // whatever the count.
    adPriceText->SetText(_itemConfig->adsRequired == 1
                             ? std::string("Free")
                             : engine::Format("{0}/{1}", {adsViewed, _itemConfig->adsRequired}));
}

void StoreItem::UpdateItem() {
    if (!_itemConfig || !_storeService)
        return;
    const AbstractStoreItemConfig& item = *_itemConfig;
    int adsViewed = 0;
    // Must precede the SetAdText calls below: adsViewed is handed to this query and then shown as
    // the progress.
    const bool unlocked = _storeService->IsItemUnlocked(item, adsViewed, _category);
    const bool active = _storeService->IsItemActive(item, StoreCategoryType::Unknown);
    const bool character = _category == StoreCategoryType::Character;
    const bool byTickets = _storeService->IsByTickets();
    const bool byRewards = _storeService->IsByRewards();
    const bool byDiamonds = _storeService->IsByDiamonds();

    if (character) {
        if (byRewards)
            SetAdText(adsViewed);
        else if (byTickets && ticketsPriceText)
            ticketsPriceText->SetText(engine::Format("{0}", {item.ticketsCost}));
        else if (byDiamonds && cashPriceText)
            cashPriceText->SetText(TextHelper::FormatCurrency(item.cost, CurrencyID::Money));
    } else if (item.cost == 0) {
        SetAdText(adsViewed);
    }

    if (!unlocked) {
        if (cashPriceText)
            cashPriceText->SetText(TextHelper::FormatCurrency(item.cost, CurrencyID::Money));
        // A missing currency service counts as a balance of 0. An item with cost 0 still passes
        // the test below, which keeps the button of a locked ad item pressable.
        const float money = _currencyService ? _currencyService->GetCurrencyAmount(CurrencyID::Money) : 0.0f;
        bool affordable = money >= static_cast<float>(item.cost);
        if (byTickets && character) {
            if (ticketsPriceText)
                ticketsPriceText->SetText(TextHelper::FormatCurrency(item.ticketsCost, CurrencyID::Tickets));
            const float tickets =
                _currencyService ? _currencyService->GetCurrencyAmount(CurrencyID::Tickets) : 0.0f;
            affordable = tickets >= static_cast<float>(item.ticketsCost);
            SetAlpha(ticketsBuyImage, affordable ? 1.0f : UnaffordableAlpha);
        }
        SetAlpha(cashBuyImage, affordable ? 1.0f : UnaffordableAlpha);
        if (selectButton)
            selectButton->SetInteractable(affordable);
    }

    // Exactly one of the two backgrounds is on, so a refresh also clears the mark from a cell that
    // has stopped being active.
    Show(bgSelected, active);
    Show(bgDeselected, !active);

    // A locked item offers either the ad button or the cash button, by whether its cost is 0; an
    // unlocked one offers neither.
    Show(buyAdBtn, !unlocked && item.cost == 0);
    Show(buyCashBtn, !unlocked && item.cost != 0);

    // Character cells then adjust those buttons by open mode, so this block has to stay after the
    // general rule. If none of the three modes is on, the general rule stands.
    if (character) {
        if (byRewards) {
            Show(buyAdBtn, !unlocked && item.cost == 0);
        } else if (byTickets) {
            Show(buyForTicketsButton, !unlocked && item.ticketsRequired);
            Show(buyAdBtn, false);
        } else if (byDiamonds) {
            Show(buyAdBtn, !unlocked && item.cost == 0);
            Show(buyForTicketsButton, false);
            Show(buyCashBtn, !unlocked && item.cost != 0);
        }
    }
}
