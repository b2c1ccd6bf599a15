/*
 * Builds the store's interface as three templates: a category tab, an item cell and the screen
 * that holds them. Each builder puts its component on the root, creates the child objects and
 * stores them in the component's fields, which is how the component reaches them later. The screen
 * knows the tab and the cell only by template name, so those strings must match the names
 * registered at the end. The screen's holders for tabs and cells are left empty here. Pictures and
 * labels laid over a button ignore raycasts so that the press reaches the button.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/SwipeButton.h"
#include "Scripts/UI/Misc/TicketCounter.h"
#include "Scripts/UI/Misc/TopBalancePanel.h"
#include "Scripts/UI/Screens/StoreScreen/StoreCategoryItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreItem.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
const engine::Color Panel{0.12f, 0.16f, 0.28f, 0.92f};
const engine::Color Cell{0.2f, 0.26f, 0.42f, 1};
const engine::Color Selected{0.95f, 0.78f, 0.2f, 1};
const engine::Color Green{0.3f, 0.78f, 0.3f, 1};
const engine::Color Gold{0.95f, 0.7f, 0.15f, 1};
const engine::Color Violet{0.55f, 0.35f, 0.85f, 1};

// The result of Find is used directly, so pass only a button that has a child named "Label", as
// those from MakeButton do.
engine::Text* LabelOf(engine::Button* button) {
    return button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
}

// A picture that only shows: presses go through to the cell's button above it.
engine::Image* Decoration(engine::GameObject* go, engine::Color color) {
    auto* image = UiBuilder::AddImage(go, color);
    image->SetRaycastTarget(false);
    return image;
}

// A price tag: an image with a label, shown or hidden by the cell.
engine::GameObject* PriceTag(engine::Transform* parent, const std::string& name, engine::Color color,
                             engine::Image*& image, engine::Text*& text) {
    // The rectangle is the same for every tag, so the tags of one cell overlap and only one should
    // show at a time.
    auto* tag = UiBuilder::Rect(name, parent, {0.5f, 0}, {200, 60}, {0, 40});
    image = Decoration(tag, color);
    text = UiBuilder::AddText(UiBuilder::Stretched("Label", tag->transform()), "", 34);
    text->SetRaycastTarget(false);
    return tag;
}

void BuildCategoryItem(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->SetSizeDelta({300, 110});
    auto* tab = root.AddComponent<StoreCategoryItem>();
    // This image stays a raycast target, unlike the title, because it is what catches presses for
    // the tab's button.
    tab->bgImage = UiBuilder::AddImage(&root, Cell);
    auto* button = root.AddComponent<engine::Button>();
    button->SetImage(tab->bgImage.get());
    tab->selectButton = button;
    auto* title = UiBuilder::AddText(UiBuilder::Stretched("Title", root.transform()), "", 44);
    title->SetRaycastTarget(false);
    tab->titleText = title;
}

void BuildStoreItem(engine::GameObject& root) {
    auto* rect = UiBuilder::RectOf(&root);
    // Anchor and pivot are both the top middle, so a cell's position is measured from the top
    // middle of its parent to its own top edge. At y = -240 a cell covers the strip from 240 to
    // 480 below the parent's top.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({220, 240});
    auto* cell = root.AddComponent<StoreItem>();
    auto* bg = UiBuilder::AddImage(&root, Cell);
    auto* button = root.AddComponent<engine::Button>();
    button->SetImage(bg);
    cell->selectButton = button;

    auto* selected = UiBuilder::Stretched("BgSelected", root.transform());
    // Takes only the colour channels of Selected and lowers the opacity to 0.45, so the cell's
    // background shows through. Both state overlays are created before the icon and the tags and
    // therefore lie beneath them.
    Decoration(selected, {Selected.r, Selected.g, Selected.b, 0.45f});
    cell->bgSelected = selected;
    auto* deselected = UiBuilder::Stretched("BgDeselected", root.transform());
    Decoration(deselected, {0, 0, 0, 0.15f});
    cell->bgDeselected = deselected;

    cell->iconImage = Decoration(UiBuilder::Rect("Icon", root.transform(), {0.5f, 0.62f}, {140, 140}),
                                 engine::Color::white());

    // Reused as outputs by each PriceTag call below, so they must be copied into the cell before
    // the next call overwrites them.
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    // The advert tag's image is not kept; only the cash and ticket tags have an image field to
    // fill.
    cell->buyAdBtn = PriceTag(root.transform(), "BuyAdButton", Green, image, text);
    cell->adPriceText = text;
    cell->buyCashBtn = PriceTag(root.transform(), "BuyCashButton", Gold, image, text);
    cell->cashBuyImage = image;
    cell->cashPriceText = text;
    auto* tickets = PriceTag(root.transform(), "BuyForTicketsButton", Violet, image, text);
    // The ticket tag starts hidden, while the other two are left active.
    tickets->SetActive(false);
    cell->buyForTicketsButton = tickets;
    cell->ticketsBuyImage = image;
    cell->ticketsPriceText = text;
    // The whole cell is the advert button of an advert-priced item: offline it is covered whole,
    // above everything else on the cell.
    AddNoInternetLocker(cell->buyAdBtn.get(), &root);
}

SwipeButton* MakeSwipeButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 position, SwipeDirection direction, const std::string& label) {
    // No engine button is added here: the swipe component shares an object with the image, which
    // takes the press because the label above it ignores raycasts.
    auto* go = UiBuilder::Rect(name, parent, anchor, {130, 130}, position);
    UiBuilder::AddImage(go, {1, 1, 1, 0.85f});
    UiBuilder::AddText(UiBuilder::Stretched("Label", go->transform()), label, 64, engine::Color::black())
        ->SetRaycastTarget(false);
    auto* swipe = go->AddComponent<SwipeButton>();
    swipe->Direction = direction;
    return swipe;
}

void BuildStoreScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<StoreScreen>();
    // Must equal the names passed to RegisterTemplate in RegisterStoreTemplates; a rename has to
    // be made in both places.
    screen->categoryItemPref = "Screens/StoreCategoryItem";
    screen->storeItemPref = "Screens/StoreItem";

    // The upper part shows the carousel of the store scene; dragging it steps the carousel.
    auto* scroll = UiBuilder::Rect("ScrollArea", root.transform(), {0.5f, 0.78f}, {1080, 700});
    // Fully transparent, so the carousel stays visible, yet it gives drags a surface to land on.
    UiBuilder::AddImage(scroll, {0, 0, 0, 0});
    screen->ScrollArea = scroll->AddComponent<ScrollArea>();
    // The arrows are children of the scroll area, created after its image, so they sit above it
    // and receive their own presses.
    screen->LeftButton =
        MakeSwipeButton("LeftButton", scroll->transform(), {0, 0.5f}, {100, 0}, SwipeDirection::Left, "<");
    screen->RightButton =
        MakeSwipeButton("RightButton", scroll->transform(), {1, 0.5f}, {-100, 0}, SwipeDirection::Right, ">");

    // Balances.
    auto* money = UiBuilder::Rect("MoneyBalance", root.transform(), {0, 1}, {360, 90}, {220, -70});
    Decoration(money, Panel);
    screen->moneyBalanceText = UiBuilder::AddText(UiBuilder::Stretched("Text", money->transform()), "0", 48);
    auto* tickets = UiBuilder::Rect("TicketsCounter", root.transform(), {1, 1}, {300, 90}, {-190, -70});
    Decoration(tickets, Panel);
    tickets->AddComponent<TicketCounter>();
    screen->TicketsCounter = tickets;
    auto* ticketsText = UiBuilder::AddText(
        UiBuilder::Rect("TicketsText", tickets->transform(), {0.5f, 0.5f}, {300, 90}), "0", 48);
    screen->TicketsText = ticketsText;

    screen->backButton = UiBuilder::MakeButton("BackButton", root.transform(), {0, 1}, {150, 110},
                                               {100, -190}, "<", {0.85f, 0.25f, 0.25f, 1});
    // The top bar groups the back button and the balance; the screen keeps the money text itself.
    auto* topBar = root.AddComponent<TopBalancePanel>();
    // The same button and text objects as the screen's, not copies, so a change made through
    // either component shows in both.
    topBar->backButton = screen->backButton;
    topBar->moneyText = screen->moneyBalanceText;

    // The lower panel: tabs, the grid of cells and the extra buttons.
    auto* panel = UiBuilder::Rect("Panel", root.transform(), {0.5f, 0}, {1080, 1100}, {0, 550});
    UiBuilder::AddImage(panel, Panel);
    auto* categories = UiBuilder::Rect("Categories", panel->transform(), {0.5f, 1}, {1000, 110}, {0, -75});
    screen->categoriesHolder = categories->transform();
    auto* items = UiBuilder::Rect("Items", panel->transform(), {0.5f, 1}, {1000, 760}, {0, -520});
    screen->itemsHolder = UiBuilder::RectOf(items);

    // Created with an empty label; the text is reached through extraMoneyAmountText, set below.
    auto* extraMoney = UiBuilder::MakeButton("ExtraMoneyButton", panel->transform(), {0.3f, 0}, {420, 120},
                                             {0, 90}, "", Green);
    screen->extraMoneyButton = extraMoney;
    AddNoInternetLocker(extraMoney->gameObject());
    // The cover just added holds a "Label" of its own one level deeper; the one wanted here is the
    // button's direct child, made earlier by MakeButton.
    screen->extraMoneyAmountText = LabelOf(extraMoney);
    // Unlike the money button, this one has a fixed label and gets no offline cover.
    screen->extraTicketsButton = UiBuilder::MakeButton("ExtraTicketsButton", panel->transform(), {0.72f, 0},
                                                       {380, 120}, {0, 90}, "+2 Tickets", Violet);
}
} // namespace

void RegisterStoreTemplates() {
    auto& engine = engine::Engine::Instance();
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/StoreCategoryItem", BuildCategoryItem));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/StoreItem", BuildStoreItem));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/StoreScreen", BuildStoreScreen));
}

} // namespace Templates
