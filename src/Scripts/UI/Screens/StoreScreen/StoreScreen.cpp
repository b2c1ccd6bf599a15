/*
 * Fills the store with one tab per configured category and rebuilds the item cells whenever a tab
 * is chosen. Initialize runs the base class first, since that supplies the data service behind the
 * tabs and the extra money offer. A press on a cell goes to OnSingleItemPressed, which uses an
 * unlocked item, charges for a priced one or plays an advert for the rest. Advert callbacks hold
 * Refs and check them, because the screen or the cell may be gone when the advert ends. Balance
 * labels registered with CurrencyService must be removed before the screen goes.
 */
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/Player/Skin/CharacterHat.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/Store/StorePlayerController.h"
#include "Scripts/Store/SwipeButton.h"
#include "Scripts/UI/Screens/StoreScreen/StoreCategoryItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreItem.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace {
constexpr int ByTicketsSwitch = 2;

// The hat the body shows. The body's CurrentHat is only the hat last loaded from the
// preferences; a hat chosen in the store since then is shown without changing it.
CharacterHatName ShownHat(const SkinObject& body) {
    // The first active hat counts, so the list's order decides if several are active. Null entries
    // and Empty ones are passed over, and Empty is the answer when no hat is shown.
    for (const auto& hat : body.Hats)
        if (hat && hat->CharacterHatName != CharacterHatName::Empty && hat->gameObject()->activeSelf())
            return hat->CharacterHatName;
    return CharacterHatName::Empty;
}
constexpr float ExtraMoneyStep = 2000;
constexpr float ExtraMoneyPeriod = 180;
// Whole periods of play; a saved play time below zero counts none.
double PlayPeriods(double playSeconds) {
    // Rounds down: 179 seconds give 0 periods, 180 give 1 and 400 give 2.
    return std::floor(std::max(playSeconds, 0.0) / ExtraMoneyPeriod);
}
} // namespace

// The period in progress counts as a whole one, hence the + 1: at 0 seconds the offer is 2000, at
// 180 it is 4000, and at 400 it is 2000 * (2 + 1) = 6000.
float StoreScreen::ExtraMoneyFor(double playSeconds) {
    // Whatever play time a saved game holds, the offer stays a sum of money a float can hold.
    const double amount = ExtraMoneyStep * (PlayPeriods(playSeconds) + 1);
    // The cap is applied while the sum is still a double, because converting a double beyond
    // float's range is undefined.
    return static_cast<float>(std::min<double>(amount, std::numeric_limits<float>::max()));
}

void StoreScreen::Initialize() {
    UIScreenAnimated::Initialize();
    auto& services = AllServices::Container();
    _storeService = services.Single<StoreService>();
    _currencyService = services.Single<CurrencyService>();
    _upgradesService = services.Single<UpgradesService>();
    _storeManager = engine::FindObjectOfType<StoreManager>();

    if (_currencyService) {
        if (moneyBalanceText) {
            _currencyService->AddCurrencyText(CurrencyID::Money, moneyBalanceText.get());
            // Remembered apart from the public field, so UnbindTexts removes the very label that
            // was registered even if the field is set to another one later.
            _boundMoneyText = moneyBalanceText;
        }
        if (TicketsText) {
            _currencyService->AddCurrencyText(CurrencyID::Tickets, TicketsText.get());
            _boundTicketsText = TicketsText;
        }
    }

    SpawnCategories();
    SetupExtraButtons();
    if (!_categoryItems.empty())
        ChooseCategory(_categoryItems.front().get());

    if (backButton)
        backButton->onClick.AddListener([] {
            if (auto* loading = AllServices::Container().Single<LoadingSceneService>())
                loading->LoadLevelScene(false);
        });

    if (TicketsText)
        TicketsText->gameObject()->SetActive(_storeService && _storeService->IsByTickets());
    if (TicketsCounter)
        TicketsCounter->SetActive(GlobalVariables::StrategyForCharacterOpenAndAdShowing() == ByTicketsSwitch);
}

void StoreScreen::SpawnCategories() {
    if (!dataService)
        return;
    const engine::Template* prefab = engine::Resources::LoadTemplate(categoryItemPref);
    if (!prefab) {
        engine::Log::Error("There is no store category template " + categoryItemPref);
        return;
    }
    auto& categories = dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig.categoryConfigs;
    // Anchors are fractions of the holder: with 4 categories width is 0.25 and the third tab spans
    // 0.5 to 0.75. The empty list is handled apart to avoid dividing by zero.
    const float width = categories.empty() ? 0.0f : 1.0f / static_cast<float>(categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        auto* tab = engine::Instantiate<StoreCategoryItem>(*prefab, categoriesHolder.get());
        if (!tab)
            continue;
        // Side by side, sharing the holder's width.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(tab->transform())) {
            const float left = width * static_cast<float>(i);
            rect->SetAnchors({left, 0}, {left + width, 1});
            // With stretched anchors the size delta is relative to the anchored span, so each tab
            // is 10 units narrower than its share, which leaves a gap between neighbours.
            rect->SetSizeDelta({-10, 0});
            rect->SetAnchoredPosition({0, 0});
        }
        tab->Init(&categories[i]);
        engine::Ref<StoreCategoryItem> ref = tab;
        if (engine::Button* button = tab->SelectButton())
            button->onClick.AddListener([this, ref] {
                if (ref)
                    ChooseCategory(ref.get());
            });
        _categoryItems.emplace_back(tab);
    }
}

void StoreScreen::SetupExtraButtons() {
    const double timer = dataService ? dataService->DataHolder().timer : 0.0;
    // The largest finite double has 309 digits before the point, so %.0f fits in 400 characters.
    char periods[400];
    std::snprintf(periods, sizeof periods, "%.0f", PlayPeriods(timer));
    engine::Log::Info(periods);
    _extraMoney = ExtraMoneyFor(timer);
    if (extraMoneyAmountText)
        extraMoneyAmountText->SetText(TextHelper::FormatCurrency(_extraMoney, CurrencyID::Money));
    if (extraMoneyButton)
        extraMoneyButton->onClick.AddListener<&StoreScreen::OnExtraMoney>(this);
    if (extraTicketsButton)
        extraTicketsButton->onClick.AddListener<&StoreScreen::OnExtraTickets>(this);
}

void StoreScreen::OnExtraMoney() {
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    if (!ads)
        return;
    engine::Ref<StoreScreen> self = this;
    // The sum is copied at the press, and the callback looks the currency service up again. The
    // money is therefore paid even if the screen closed during the advert; only refreshing the
    // cells needs the screen.
    const float amount = _extraMoney;
    ads->ShowRewardedAd(
        ExtraMoneyPlacement,
        [self, amount] {
            if (auto* currency = AllServices::Container().Single<CurrencyService>())
                currency->AddCurrency(CurrencyID::Money, amount, nullptr, true);
            if (self)
                self->UpdateItems();
        },
        [] {});
}

void StoreScreen::OnExtraTickets() {
    if (_currencyService)
        _currencyService->AddCurrency(CurrencyID::Tickets, ExtraTicketsAmount, nullptr, true);
    UpdateItems();
}

// Rebuilds the page for the tab: old cells are destroyed, new ones are made from the category's
// items, then the active hat or skin is matched to the carousel's character. That last step also
// refreshes the cells, so they have to exist by then.
void StoreScreen::ChooseCategory(StoreCategoryItem* categoryItem) {
    if (!categoryItem || !categoryItem->CategoryConfig())
        return;
    const StoreCategoryConfig* category = categoryItem->CategoryConfig();
    if (_storeService)
        _storeService->SetCurrentStoreCategory(category->storeCategoryType);
    for (auto& tab : _categoryItems)
        if (tab)
            tab->ChangeSelection(tab.get() == categoryItem);

    for (auto& cell : _singleItems)
        if (cell)
            engine::Object::Destroy(cell->gameObject());
    _singleItems.clear();

    const engine::Template* prefab = engine::Resources::LoadTemplate(storeItemPref);
    // Without a template the loop below makes no cells, but the category still becomes current
    // with an empty page.
    if (!prefab)
        engine::Log::Error("There is no store item template " + storeItemPref);
    for (std::size_t i = 0; prefab && i < category->items.size(); ++i) {
        const auto& item = category->items[i];
        if (!item)
            continue;
        auto* cell = engine::Instantiate<StoreItem>(*prefab, itemsHolder.get());
        if (!cell)
            continue;
        // The index is the number of cells made so far, not i, so a null item leaves no hole in
        // the grid: with item 1 missing, item 2 takes place 1.
        PlaceCell(cell, static_cast<int>(_singleItems.size()));
        cell->Init(item.get(), category);
        engine::Ref<StoreItem> ref = cell;
        if (engine::Button* button = cell->SelectButton())
            button->onClick.AddListener([this, ref] {
                if (ref)
                    OnSingleItemPressed(ref.get());
            });
        _singleItems.emplace_back(cell);
    }

    CurrentConfig = category;
    // OnSingleItemPressed reads this to look up unlocks and to decide whether tickets are due, so
    // it must match the cells on the page.
    CurrentCategory = category->storeCategoryType;

    if (ScrollArea && ScrollArea->CarouselArea) {
        if (CurrentCategory == StoreCategoryType::Hat)
            UpdateItemsInHats();
        else if (CurrentCategory == StoreCategoryType::Skin)
            UpdateItemsInSkins();
    }

    // Back to the top of the list, since the previous category may have left the holder scrolled.
    // The x position is kept.
    if (itemsHolder)
        itemsHolder->SetAnchoredPosition({itemsHolder->anchoredPosition().x, 0});

    const bool characters = CurrentCategory == StoreCategoryType::Character;
    if (LeftButton)
        LeftButton->gameObject()->SetActive(characters);
    if (RightButton)
        RightButton->gameObject()->SetActive(characters);
}

void StoreScreen::PlaceCell(StoreItem* cell, int index) {
    auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
    if (!rect)
        return;
    const engine::Vector2 size = rect->sizeDelta();
    // Columns are centred on x = 0 and rows grow downwards. With 4 columns, 100-unit square cells
    // and a spacing of 16, index 5 is column 1, row 1: x = (1 - 1.5) * 116 = -58 and y = -116.
    // columns must not be zero.
    const int column = index % columns;
    const int row = index / columns;
    const float x =
        (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * (size.x + cellSpacing);
    rect->SetAnchoredPosition({x, -static_cast<float>(row) * (size.y + cellSpacing)});
}

StoreCategoryConfig* StoreScreen::FirstCategory(StoreCategoryType type) const {
    if (!dataService)
        return nullptr;
    return dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig.GetCategory(type);
}

void StoreScreen::UpdateItemsInHats() {
    CarouselArea* carousel = ScrollArea ? ScrollArea->CarouselArea.get() : nullptr;
    SkinObject* current = carousel ? carousel->GetCurrentCharacter() : nullptr;
    StoreCategoryConfig* hats = FirstCategory(StoreCategoryType::Hat);
    if (current && hats && _storeService) {
        // The hat is matched by name among the Hat category's items. If none has that name, the
        // active item id stays as it was and the cells are still refreshed.
        const CharacterHatName name = ShownHat(*current);
        for (const auto& item : hats->items)
            if (auto* hat = dynamic_cast<HatStoreItemConfig*>(item.get()); hat && hat->Name == name) {
                _storeService->SetCategoryActiveItemId(*hat, StoreCategoryType::Hat);
                break;
            }
    }
    UpdateItems();
}

void StoreScreen::UpdateItemsInSkins() {
    CarouselArea* carousel = ScrollArea ? ScrollArea->CarouselArea.get() : nullptr;
    SkinObject* current = carousel ? carousel->GetCurrentCharacter() : nullptr;
    StoreCategoryConfig* skins = FirstCategory(StoreCategoryType::Skin);
    if (current && skins && _storeService) {
        // The saved number is a position in the skin list, 0 if nothing was saved for this
        // character. It is checked against the list because the preferences may hold an index the
        // current list does not have.
        const int index = engine::PlayerPrefs::GetInt(current->MaterialKey(), 0);
        if (index >= 0 && index < static_cast<int>(skins->items.size()) && skins->items[index])
            _storeService->SetCategoryActiveItemId(*skins->items[static_cast<std::size_t>(index)],
                                                   StoreCategoryType::Skin);
    }
    UpdateItems();
}

void StoreScreen::UpdateItems() {
    for (auto& cell : _singleItems)
        if (cell)
            cell->UpdateItem();
}

void StoreScreen::OnSingleItemPressed(StoreItem* cell) {
    if (!cell || !cell->ItemConfig() || !_storeService)
        return;
    const AbstractStoreItemConfig& item = *cell->ItemConfig();
    int adsViewed = 0;
    if (_storeService->IsItemUnlocked(item, adsViewed, CurrentCategory)) {
        PlayerController* player = _storeManager ? _storeManager->storePlayerController.get() : nullptr;
        _storeService->UseItem(player, item, StoreCategoryType::Unknown);
        UpdateItems();
        return;
    }
    if (item.cost != 0 || item.ticketsCost != 0) {
        if (!_currencyService)
            return;
        // Tickets are charged in the Character category alone. Both balances are checked before
        // either is touched, so a purchase short of tickets does not take the money.
        const bool takesTickets = CurrentCategory == StoreCategoryType::Character && item.ticketsCost != 0;
        // A cell pressed after the balance fell (its button not yet refreshed) buys nothing.
        if (_currencyService->GetCurrencyAmount(CurrencyID::Money) < static_cast<float>(item.cost) ||
            (takesTickets && _currencyService->GetCurrencyAmount(CurrencyID::Tickets) <
                                 static_cast<float>(item.ticketsCost))) {
            cell->UpdateItem();
            return;
        }
        if (takesTickets)
            _currencyService->AddCurrency(CurrencyID::Tickets, -static_cast<float>(item.ticketsCost), nullptr,
                                          true);
        _currencyService->AddCurrency(CurrencyID::Money, -static_cast<float>(item.cost), nullptr, true);
        _storeService->StoreItemBought(item);
        cell->UpdateItem();
        return;
    }
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    if (!ads)
        return;
    // An item without a price gets one step per watched advert. Choosing another category destroys
    // the cells, so both the screen and the cell are checked before the advert is counted.
    engine::Ref<StoreScreen> self = this;
    engine::Ref<StoreItem> ref = cell;
    ads->ShowRewardedAd(
        ItemStepPlacement,
        [self, ref] {
            if (self && ref)
                self->OnSingleItemAdWatched(ref.get());
        },
        [] {});
}

void StoreScreen::OnSingleItemAdWatched(StoreItem* cell) {
    if (!cell || !cell->ItemConfig() || !_storeService)
        return;
    _storeService->StoreItemAdWatched(*cell->ItemConfig());
    cell->UpdateItem();
}

void StoreScreen::UnbindTexts() {
    // Hide and OnDestroy both come here; the resets at the end leave the second call nothing to
    // remove.
    if (_currencyService) {
        if (_boundMoneyText)
            _currencyService->RemoveCurrencyText(CurrencyID::Money, _boundMoneyText.get());
        if (_boundTicketsText)
            _currencyService->RemoveCurrencyText(CurrencyID::Tickets, _boundTicketsText.get());
    }
    _boundMoneyText.reset();
    _boundTicketsText.reset();
}

engine::Task<> StoreScreen::Hide() {
    // Done before the fade, so the labels stop receiving balance changes as soon as closing
    // begins.
    UnbindTexts();
    co_await UIScreenAnimated::Hide();
}

void StoreScreen::OnDestroy() {
    // Closing every screen at once skips Hide; the labels still end with the screen.
    UnbindTexts();
}
