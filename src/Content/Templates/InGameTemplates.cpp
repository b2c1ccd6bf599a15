/*
 * Builds the level's main screen and the small templates it is filled with: sport object cards,
 * booster items, income numbers and tap effects. The screen itself holds empty holders and
 * template names rather than finished items, so the names here must match those registered at the
 * end. Buttons, texts and groups are passed to the components as pointers while the tree is built.
 * Invisible markers placed among the controls give the tutorial its targets.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/Data/Enums/TutorialType.h"
#include "Scripts/MyServices/Tutorials/TutorialObject.h"
#include "Scripts/UI/Misc/TicketCounter.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/InGameScreen/MassIncomeItem.h"
#include "Scripts/UI/Screens/InGameScreen/RewardedResetHeight.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Animator.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
// The card template and its holder on the screen both use these sizes. Three cards with two gaps
// make the holder 3 * 300 + 2 * 24 = 948 wide.
constexpr float CardWidth = 300;
constexpr float CardHeight = 380;
constexpr float CardSpacing = 24;
const engine::Color Panel{0.12f, 0.16f, 0.28f, 0.85f};
const engine::Color Green{0.3f, 0.78f, 0.3f, 1};
const engine::Color Badge{0.9f, 0.2f, 0.2f, 1};

// A point the tutorial's hand moves to; it draws nothing and catches no pointer.
void AddMarker(engine::Transform* parent, const std::string& name, TutorialType type, int step,
               engine::Vector2 anchor, engine::Vector2 position = {}) {
    // The type and step together say which moment of which tutorial the marker belongs to. As a
    // child of its target, a marker moves with it and is inactive whenever the target is.
    auto* marker = UiBuilder::Rect(name, parent, anchor, {10, 10}, position)->AddComponent<TutorialObject>();
    marker->tutorialType = type;
    marker->tutorialStep = step;
}

// Needs a child called "Label" that carries a Text. Neither lookup is checked, so a button without
// one must not be passed in.
engine::Text* LabelOf(engine::Button* button) {
    return button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
}

// A red circle with a number on the corner of a button.
engine::GameObject* AddBadge(engine::Button* button, engine::Text*& amountText) {
    auto* badge = UiBuilder::Rect("Notif", button->transform(), {1, 1}, {64, 64}, {-8, -8});
    // The badge overlaps the button's corner. Its image ignores the pointer, so a press there
    // still reaches the button.
    UiBuilder::AddImage(badge, Badge)->SetRaycastTarget(false);
    // Hands the number's text back through the reference parameter, while the return value is the
    // whole badge. The badge starts hidden, so a caller has to set the number and also activate
    // it.
    amountText = UiBuilder::AddText(UiBuilder::Stretched("Amount", badge->transform()), "0", 34);
    badge->SetActive(false);
    return badge;
}

// Builds one card with three groups near its bottom edge: lifting, for sale and next. They occupy
// nearly the same place and are all created active, so SportObjectItem gets each as its own object
// to switch. The icon and the strength line above them belong to the card in every state.
void BuildSportObjectItem(engine::GameObject& root) {
    auto* rect = UiBuilder::RectOf(&root);
    // Anchor and pivot are both at the middle of the left side, so a card's x position is the
    // distance between its left edge and the holder's. With 300 for the card and 24 for the gap,
    // the second card belongs at 324 and the third at 648.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({CardWidth, CardHeight});
    auto* item = root.AddComponent<SportObjectItem>();
    UiBuilder::AddImage(&root, Panel);

    auto* icon = UiBuilder::Rect("Icon", root.transform(), {0.5f, 0.62f}, {200, 200});
    item->iconImage = UiBuilder::AddImage(icon, engine::Color::white());
    item->iconImage->SetRaycastTarget(false);
    auto* strength = UiBuilder::Rect("Strength", root.transform(), {0.5f, 0.92f}, {280, 50});
    item->strengthAmountText = UiBuilder::AddText(strength, "", 36, engine::Color::yellow());

    auto* active = UiBuilder::Rect("Active", root.transform(), {0.5f, 0.12f}, {280, 70});
    auto* fill = UiBuilder::AddImage(active, Green);
    // Without the Filled type the amount would be ignored and the bar would always look full. It
    // starts empty.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillAmount(0);
    item->fillImage = fill;
    UiBuilder::AddText(UiBuilder::Stretched("Label", active->transform()), "LIFTING", 34);
    item->activeObj = active;

    // The two buttons share 110 units of height without touching. The money button is centred at
    // 82.5 and reaches down to 50.5; the advert button is centred at 16.5 and reaches up to 38.5.
    auto* buy = UiBuilder::Rect("Buy", root.transform(), {0.5f, 0.15f}, {280, 110});
    auto* money =
        UiBuilder::MakeButton("BuyMoneyButton", buy->transform(), {0.5f, 0.75f}, {260, 64}, {}, "", Green);
    money->SetImage(money->gameObject()->GetComponent<engine::Image>());
    item->buyMoneyButton = money;
    // The button is made with an empty caption, and the item gets its label to write the price
    // into.
    item->buyMoneyPriceText = LabelOf(money);
    auto* ad = UiBuilder::MakeButton("BuyAdButton", buy->transform(), {0.5f, 0.15f}, {260, 44}, {},
                                     "<sprite=1> Free", {0.95f, 0.6f, 0.15f, 1});
    ad->SetImage(ad->gameObject()->GetComponent<engine::Image>());
    item->buyAdButton = ad;
    AddNoInternetLocker(ad->gameObject());
    // Only the card for sale has its buy group active, so only its marker is found.
    AddMarker(money->transform(), "TutorialBuy", TutorialType::Introduce, 2, {0.5f, 0.5f});
    item->buyObj = buy;

    auto* next = UiBuilder::Rect("Next", root.transform(), {0.5f, 0.12f}, {280, 70});
    UiBuilder::AddText(next, "NEXT", 38, {0.7f, 0.7f, 0.7f, 1});
    item->nextObj = next;
}

// The text sits on the root itself, so moving or scaling the root moves the number with no child
// in between.
void BuildMassIncomeItem(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->SetSizeDelta({220, 80});
    auto* item = root.AddComponent<MassIncomeItem>();
    item->massAmountText = UiBuilder::AddText(&root, "", 48, {0.55f, 1, 0.55f, 1});
}

// Appears where the player taps, so it must not catch the pointer, or it could swallow the next
// tap on the same spot.
void BuildTapEffect(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->SetSizeDelta({120, 120});
    UiBuilder::AddImage(&root, {1, 1, 1, 0.5f}, "UI/TapCircle")->SetRaycastTarget(false);
}

// Stacks three layers: the background on the root, a fill over it and the icon on top. The fill
// and the icon ignore the pointer, so a press lands on the background, which is also the button's
// image. Both the level and the battle screen name this template, so a change here shows in both.
void BuildBoosterItem(engine::GameObject& root) {
    auto* rect = UiBuilder::RectOf(&root);
    rect->SetSizeDelta({150, 150});
    auto* item = root.AddComponent<BoosterItem>();
    item->bgImage = UiBuilder::AddImage(&root, engine::Color::white());
    auto* fill = UiBuilder::AddImage(UiBuilder::Stretched("Fill", root.transform()), engine::Color::white());
    fill->SetType(engine::ImageType::Filled);
    fill->SetRaycastTarget(false);
    item->bgFillImage = fill;
    auto* fg = UiBuilder::AddImage(UiBuilder::Stretched("Icon", root.transform()), engine::Color::white());
    fg->SetRaycastTarget(false);
    item->fgImage = fg;
    item->animator = root.AddComponent<engine::Animator>();
    auto* button = root.AddComponent<engine::Button>();
    button->SetImage(item->bgImage.get());
    item->selectButton = button;
    // Hangs below the item: centred 24 under the bottom edge and 40 high, it covers 4 to 44 units
    // beneath the square. Items stacked in a column need room for it.
    item->timerText = UiBuilder::AddText(
        UiBuilder::Rect("Timer", root.transform(), {0.5f, 0}, {150, 40}, {0, -24}), "", 30);
    // Every booster from the bar comes with a rewarded advert.
    AddNoInternetLocker(&root);
}

// Assembles the screen from top to bottom and fills the fields of InGameScreen on the way. The
// markers come last because several of them are attached to buttons made earlier. Parts that
// depend on the state of the game, such as the ticket counter, the badges and the battle button,
// start inactive and have to be switched on.
void BuildInGameScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<InGameScreen>();
    engine::Transform* t = root.transform();

    // Top: money and mass.
    auto* moneyPanel = UiBuilder::Rect("MoneyPanel", t, {0.25f, 1}, {420, 100}, {0, -90});
    UiBuilder::AddImage(moneyPanel, Panel);
    screen->moneyText = UiBuilder::AddText(UiBuilder::Stretched("MoneyText", moneyPanel->transform()), "0",
                                           56, engine::Color::yellow());
    auto* massPanel = UiBuilder::Rect("MassPanel", t, {0.72f, 1}, {420, 100}, {0, -90});
    UiBuilder::AddImage(massPanel, Panel);
    screen->massText = UiBuilder::AddText(UiBuilder::Stretched("MassText", massPanel->transform()), "0", 56);

    // Ticket counter, shown by the level manager under the by-tickets strategy.
    auto* tickets = UiBuilder::Rect("TicketsCounter", t, {0.85f, 0.86f}, {260, 110});
    UiBuilder::AddImage(tickets, Panel);
    screen->ticketsText = UiBuilder::AddText(
        UiBuilder::Rect("TicketsText", tickets->transform(), {0.5f, 0.68f}, {240, 50}), "0/4", 40);
    auto* bar = UiBuilder::Rect("TicketsProgress", tickets->transform(), {0.5f, 0.22f}, {220, 24});
    UiBuilder::AddImage(bar, {0.3f, 0.3f, 0.3f, 1});
    auto* fill = UiBuilder::Stretched("Fill", bar->transform());
    UiBuilder::AddImage(fill, engine::Color::yellow());
    screen->ticketsProgressBar = bar->AddComponent<engine::Slider>();
    // The slider only displays progress. Left interactable, it could be dragged by the player.
    screen->ticketsProgressBar->SetInteractable(false);
    screen->ticketsProgressBar->SetFillRect(UiBuilder::RectOf(fill));
    tickets->AddComponent<TicketCounter>();
    tickets->SetActive(false);
    screen->TicketsCounter = tickets;

    // Side buttons.
    auto* upgrades = UiBuilder::MakeButton("UpgradesButton", t, {0, 0.62f}, {180, 180}, {120, 0}, "UPGRADES",
                                           {0.35f, 0.55f, 0.95f, 1});
    screen->upgradesButton = upgrades;
    // AddBadge writes to a plain pointer, so a local variable receives the text before the
    // screen's own field takes it.
    engine::Text* upgradesAmount = nullptr;
    screen->upgradesNotif = AddBadge(upgrades, upgradesAmount);
    screen->upgradesNotifAmountText = upgradesAmount;
    auto* store = UiBuilder::MakeButton("StoreButton", t, {1, 0.62f}, {180, 180}, {-120, 0}, "STORE",
                                        {0.85f, 0.45f, 0.9f, 1});
    screen->storeButton = store;
    engine::Text* storeAmount = nullptr;
    screen->storeNotif = AddBadge(store, storeAmount);
    screen->storeNotifAmountText = storeAmount;
    // The TutorialBattle marker at the end repeats this anchor and offset, since it is not a child
    // of the button. Move the two together.
    auto* battle = UiBuilder::MakeButton("BattleButton", t, {1, 0.48f}, {180, 180}, {-120, 0}, "BATTLE",
                                         {0.9f, 0.3f, 0.25f, 1});
    battle->gameObject()->SetActive(false);
    screen->battleButton = battle;

    auto* boosters = UiBuilder::Rect("BoostersHolder", t, {0, 0.45f}, {180, 520}, {120, 0});
    screen->boosterItemsHolder = boosters->transform();
    screen->boosterItemPref = "Screens/BoosterItem";

    // The tap area: no graphic, so a tap there reaches no control.
    screen->tapButton =
        UiBuilder::Rect("TapButton", t, {0.5f, 0.55f}, {1080, 1000})->AddComponent<engine::Button>();
    // An empty rectangle with no image: it only marks out an area, here 600 by 360, and neither
    // draws nor blocks taps.
    auto* bounds = UiBuilder::Rect("MassIncomeBounds", t, {0.5f, 0.62f}, {600, 360});
    screen->massIncomeItemsBounds = UiBuilder::RectOf(bounds);

    // Bottom: sales and the cards.
    screen->resetHeightButton =
        UiBuilder::MakeButton("SellButton", t, {0.5f, 0}, {360, 120}, {-200, 560}, "SELL", Green);
    // The timer sits beside the button, so it keeps counting while the button is hidden.
    auto* rewardedSlot = UiBuilder::Rect("SellRewarded", t, {0.5f, 0}, {360, 120}, {200, 560});
    auto* rewarded = UiBuilder::MakeButton("SellRewardedButton", rewardedSlot->transform(), {0.5f, 0.5f},
                                           {360, 120}, {}, "<sprite=1> SELL", {0.95f, 0.6f, 0.15f, 1});
    rewarded->SetImage(rewarded->gameObject()->GetComponent<engine::Image>());
    // The component is on the slot and reaches the button through its field. Hiding the button
    // leaves the slot active; hiding the slot would stop both.
    auto* rewardedTimer = rewardedSlot->AddComponent<RewardedResetHeight>();
    rewardedTimer->button = rewarded;
    screen->resetHeightRwButton = rewardedTimer;
    AddNoInternetLocker(rewarded->gameObject());

    auto* cards = UiBuilder::Rect("SportObjects", t, {0.5f, 0}, {3 * CardWidth + 2 * CardSpacing, CardHeight},
                                  {0, 300});
    auto* list = cards->AddComponent<SportObjectsList>();
    // Must equal the name registered for the card below, and the spacing is the same constant that
    // the holder's width was computed with.
    list->itemTemplate = "Screens/SportObjectItem";
    list->itemsSpacing = CardSpacing;
    list->holder = cards->transform();
    screen->sportObjectsList = list;

    // The Introduce tutorial: lift, sell, buy (on the card), open the upgrades, buy an upgrade
    // (where the upgrades screen shows its first price).
    AddMarker(t, "TutorialLift", TutorialType::Introduce, 0, {0.5f, 0.5f});
    AddMarker(screen->resetHeightButton->transform(), "TutorialSell", TutorialType::Introduce, 1,
              {0.5f, 0.5f});
    AddMarker(upgrades->transform(), "TutorialUpgrades", TutorialType::Introduce, 3, {0.5f, 0.5f});
    // The target belongs to another screen, so there is no control here to attach to. The marker
    // is fixed 252 right and 377 up from the centre and has to be adjusted by hand when that
    // screen's layout moves.
    AddMarker(t, "TutorialUpgrade", TutorialType::Introduce, 4, {0.5f, 0.5f}, {252, 377});
    // Beside the battle button, not on it: the button is still hidden when the tutorial begins.
    AddMarker(t, "TutorialBattle", TutorialType::Battle, 0, {1, 0.48f}, {-120, 0});
}
} // namespace

// Registers the screen together with the items it creates by name. The roots are all made with a
// RectTransform because each builder sizes or stretches its root first. The order of the calls
// does not matter to the builders, which refer to one another by name alone.
void RegisterInGameScreen() {
    auto& engine = engine::Engine::Instance();
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/SportObjectItem", BuildSportObjectItem));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/BoosterItem", BuildBoosterItem));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("MassIncomeItem", BuildMassIncomeItem));
    engine.RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>("TapEffect", BuildTapEffect));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/InGameScreen", BuildInGameScreen));
}

} // namespace Templates
