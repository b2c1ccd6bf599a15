/*
 * Builds the daily reward screen, the item it repeats for each day, and the level reward screen
 * with its box. The builders lay out the widgets, set their starting visibility and store pointers
 * in the screen or item component. Texts that depend on the player's data start empty or at zero
 * and are filled in later. The daily screen finds its item by template name, so the two
 * registrations belong together.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/UI/Misc/RotatingObject.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardItem.h"
#include "Scripts/UI/Screens/DailyRewardScreen/DailyRewardScreen.h"
#include "Scripts/UI/Screens/RewardScreen/RewardScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
const engine::Color PanelColor{0.16f, 0.2f, 0.32f, 1};
const engine::Color DimColor{0, 0, 0, 0.6f};

// Relies on the button having a child named "Label" with a Text on it.
engine::Text* LabelOf(engine::Button* button) {
    return button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
}

// A balance row: icon and amount.
engine::Text* BalanceLabel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, const std::string& icon) {
    auto* row = UiBuilder::Rect(name, parent, anchor, {320, 90}, position);
    // The icon is anchored to the row's left edge with its centre 45 in, so the 80 wide picture
    // starts 5 from the edge.
    UiBuilder::AddImage(UiBuilder::Rect("Icon", row->transform(), {0, 0.5f}, {80, 80}, {45, 0}),
                        engine::Color::white(), icon);
    return UiBuilder::AddText(UiBuilder::Rect("Amount", row->transform(), {0.6f, 0.5f}, {220, 90}), "0", 52);
}

void BuildDailyRewardItem(engine::GameObject& root) {
    auto* rect = UiBuilder::RectOf(&root);
    // Anchor and pivot are both at the top centre, so a position of y = 0 puts the item's top edge
    // on the holder's top edge and rows go down with negative y. At 210 by 280, four items take
    // 840 of the holder's 940 width and two rows take 560 of its 620 height.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({210, 280});
    UiBuilder::AddImage(&root, {0.25f, 0.32f, 0.5f, 1});
    auto* item = root.AddComponent<DailyRewardItem>();
    item->dayText =
        UiBuilder::AddText(UiBuilder::Rect("Day", root.transform(), {0.5f, 1}, {200, 60}, {0, -35}), "", 38);
    item->icon = UiBuilder::AddImage(UiBuilder::Rect("Icon", root.transform(), {0.5f, 0.5f}, {110, 110}),
                                     engine::Color::white());
    item->amountText = UiBuilder::AddText(
        UiBuilder::Rect("Amount", root.transform(), {0.5f, 0}, {200, 60}, {0, 40}), "", 40);
    // Created last so that its shade darkens the day, icon and amount alike. The mark is its
    // child, so one switch shows or hides both.
    auto* claimed = UiBuilder::Stretched("Claimed", root.transform());
    UiBuilder::AddImage(claimed, {0, 0, 0, 0.55f});
    UiBuilder::AddText(UiBuilder::Rect("Mark", claimed->transform(), {0.5f, 0.5f}, {200, 100}), "CLAIMED", 36,
                       engine::Color::green());
    claimed->SetActive(false);
    item->claimedObj = claimed;
}

void BuildDailyRewardScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<DailyRewardScreen>();
    // Must be the same name that the item template is registered under at the end of the file.
    screen->rewardItemPref = "Screens/DailyRewardItem";
    UiBuilder::AddImage(UiBuilder::Stretched("Dim", root.transform()), DimColor);

    auto* panel = UiBuilder::Rect("CentralPart", root.transform(), {0.5f, 0.5f}, {980, 1250});
    UiBuilder::AddImage(panel, PanelColor);
    screen->centralPart = panel->transform();
    UiBuilder::AddText(UiBuilder::Rect("Title", panel->transform(), {0.5f, 1}, {700, 110}, {0, -80}),
                       "DAILY REWARDS", 68);
    auto* close = UiBuilder::MakeButton("CloseButton", panel->transform(), {1, 1}, {110, 110}, {-70, -70},
                                        "X", {0.85f, 0.25f, 0.25f, 1});
    // The listener is a method of UIScreenAnimated, so the screen is passed as that base type to
    // match it.
    close->onClick.AddListener<&UIScreenAnimated::CloseItself>(static_cast<UIScreenAnimated*>(screen));

    // Each text is stored with its reward type, so a balance can be matched to its label by type.
    // Another type needs its own row here. The anchors 0.3 and 0.7 put the centres 392 apart in
    // the 980 wide panel, which leaves 72 between the 320 wide rows.
    screen->dailyRewardTexts = {
        {RewardType::Money,
         BalanceLabel("MoneyBalance", panel->transform(), {0.3f, 1}, {0, -190}, "Icons/Money")},
        {RewardType::Tickets,
         BalanceLabel("TicketsBalance", panel->transform(), {0.7f, 1}, {0, -190}, "Icons/Ticket")},
    };

    // The screen lays the days out in rows from the holder's top edge.
    auto* holder = UiBuilder::Rect("ItemsHolder", panel->transform(), {0.5f, 1}, {940, 620}, {0, -580});
    screen->itemsHolder = holder->transform();

    auto* timer = UiBuilder::Rect("Timer", panel->transform(), {0.5f, 0}, {800, 70}, {0, 250});
    screen->timerText = UiBuilder::AddText(timer, "", 44);

    screen->claimButton = UiBuilder::MakeButton("ClaimButton", panel->transform(), {0.5f, 0}, {440, 130},
                                                {0, 120}, "CLAIM", {0.35f, 0.8f, 0.3f, 1});
    // Takes exactly the same place as the claim button and is created after it, so it would cover
    // that button if both were active. Show one at a time.
    screen->rwButton = UiBuilder::MakeButton("RwButton", panel->transform(), {0.5f, 0}, {440, 130}, {0, 120},
                                             "COME BACK TOMORROW", {0.45f, 0.45f, 0.5f, 1});
    // The caption is much longer than "CLAIM" on a button of the same width, so it gets a smaller
    // font.
    LabelOf(screen->rwButton.get())->SetFontSize(30);
}

void BuildRewardScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<RewardScreen>();
    UiBuilder::AddImage(UiBuilder::Stretched("Dim", root.transform()), DimColor);
    screen->cashText = BalanceLabel("Cash", root.transform(), {0.5f, 1}, {0, -120}, "Icons/Money");

    auto* moving = UiBuilder::Rect("BoxMovingPart", root.transform(), {0.5f, 0.5f}, {900, 1000});
    // The box, reward, bar and buttons are all children of this rect, so moving it carries them
    // together while the dim and the cash row stay still.
    screen->boxMovingPart = UiBuilder::RectOf(moving);
    UiBuilder::AddText(UiBuilder::Rect("Title", moving->transform(), {0.5f, 1}, {800, 110}, {0, -60}),
                       "LEVEL REWARD", 68);

    // Light rays turning slowly behind the box.
    auto* rays = UiBuilder::Rect("Rays", moving->transform(), {0.5f, 0.6f}, {620, 620});
    // The rays are created before the box to stay behind it, and as mere decoration they must not
    // catch taps.
    UiBuilder::AddImage(rays, {1, 0.9f, 0.5f, 0.35f})->SetRaycastTarget(false);
    auto* turning = rays->AddComponent<RotatingObject>();
    turning->speed = 30;
    // Turning about the forward axis keeps the square facing the viewer, so it spins flat and
    // never appears edge-on.
    turning->axis = engine::Vector3::forward();
    auto* box = UiBuilder::Rect("Box", moving->transform(), {0.5f, 0.6f}, {360, 360});
    UiBuilder::AddImage(box, {0.75f, 0.5f, 0.2f, 1}, "Icons/Box");
    screen->boxObj = box;

    // Has the box's anchor and size, so the reward can take the box's place without anything else
    // moving. It starts hidden while the box is visible.
    auto* reward = UiBuilder::Rect("Reward", moving->transform(), {0.5f, 0.6f}, {360, 360});
    UiBuilder::AddImage(UiBuilder::Rect("Icon", reward->transform(), {0.5f, 0.6f}, {200, 200}),
                        engine::Color::white(), "Icons/Money");
    screen->rewardAmountText = UiBuilder::AddText(
        UiBuilder::Rect("Amount", reward->transform(), {0.5f, 0}, {340, 90}, {0, 40}), "", 60);
    reward->SetActive(false);
    screen->rewardObj = reward;

    auto* bar = UiBuilder::Rect("Bar", moving->transform(), {0.5f, 0.28f}, {700, 70});
    UiBuilder::AddImage(bar, {0.1f, 0.1f, 0.15f, 1});
    auto* fill = UiBuilder::Stretched("Fill", bar->transform());
    auto* fillImage = UiBuilder::AddImage(fill, {0.35f, 0.8f, 0.3f, 1});
    // Needed for a partial fill; with another image type the bar would be drawn whole whatever the
    // percentage.
    fillImage->SetType(engine::ImageType::Filled);
    screen->boxFillImage = fillImage;
    screen->boxPercentageText =
        UiBuilder::AddText(UiBuilder::Stretched("Percentage", bar->transform()), "", 44);

    // Both buttons hang on one object, so they can be shown or hidden as a pair.
    auto* buttons = UiBuilder::Rect("Buttons", moving->transform(), {0.5f, 0}, {860, 260}, {0, 150});
    screen->claimAdButton = UiBuilder::MakeButton("ClaimAdButton", buttons->transform(), {0.5f, 0.7f},
                                                  {440, 120}, {}, "<sprite=1> CLAIM", {0.35f, 0.8f, 0.3f, 1});
    screen->notThanksButton = UiBuilder::MakeButton("NotThanksButton", buttons->transform(), {0.5f, 0.15f},
                                                    {360, 80}, {}, "No, thanks", {0.45f, 0.45f, 0.5f, 1});
    screen->buttonsObj = buttons;
}
} // namespace

void RegisterDailyRewardTemplates() {
    auto& engine = engine::Engine::Instance();
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/DailyRewardItem", BuildDailyRewardItem));
    engine.RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>("Screens/DailyRewardScreen",
                                                                              BuildDailyRewardScreen));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/RewardScreen", BuildRewardScreen));
}

} // namespace Templates
