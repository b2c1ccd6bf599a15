/*
 * Registers two templates: the upgrades screen and the row it shows for an upgrade. The screen
 * doesn't contain rows; it carries the row template's name and a holder to put them in. A row is
 * built with all its states at once, a money button, an advert button and a hidden maximum label,
 * and its UpgradeItem gets pointers to them. Texts and sprites that depend on the upgrade are left
 * for that component to fill in.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
// At this height three rows take 780 of the holder's 900, and a fourth would end at 1040, past its
// bottom edge.
constexpr float RowHeight = 260;

void BuildUpgradeItem(engine::GameObject& root) {
    auto* rect = UiBuilder::RectOf(&root);
    // Anchors and pivot both sit at the top centre, so a row's anchored y is the position of its
    // top edge: 0 touches the holder's top and -260 starts right below the first row.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({900, RowHeight});
    auto* item = root.AddComponent<UpgradeItem>();
    item->bgImage = UiBuilder::AddImage(&root, engine::Color::white());

    auto* value = UiBuilder::Rect("Value", root.transform(), {0.3f, 0.5f}, {420, 90}, {0, -40});
    item->valueText = UiBuilder::AddText(value, "", 56);

    // The white tint leaves the button's sprite in its own colours. This button and the advert one
    // are 0.4 * 260 = 104 apart and 100 high, so they nearly touch; a lower row would make them
    // overlap.
    auto* money = UiBuilder::MakeButton("MoneyUpgradeButton", root.transform(), {0.78f, 0.68f}, {300, 100},
                                        {}, "", {1, 1, 1, 1});
    // MakeButton adds an Image to the object but doesn't hand it to the button, so that is done
    // here.
    money->SetImage(money->gameObject()->GetComponent<engine::Image>());
    item->moneyUpgradeButton = money;
    // Depends on MakeButton naming its text child "Label"; the result isn't checked, so the two
    // names must stay the same.
    item->priceText = money->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    item->activeMoneyButtonBg = "Upgrades/MoneyButtonActive";
    item->inactiveMoneyButtonBg = "Upgrades/MoneyButtonInactive";

    auto* ad = UiBuilder::MakeButton("ADUpgradeButton", root.transform(), {0.78f, 0.28f}, {300, 100}, {},
                                     "<sprite=1> Free", {0.35f, 0.8f, 0.3f, 1});
    ad->SetImage(ad->gameObject()->GetComponent<engine::Image>());
    item->adUpgradeButton = ad;
    // Must come after the button exists, since the cover is laid over its object.
    AddNoInternetLocker(ad->gameObject());

    auto* maxLevel = UiBuilder::Rect("MaxLevel", root.transform(), {0.78f, 0.5f}, {300, 120});
    UiBuilder::AddText(maxLevel, "MAX", 64, engine::Color::yellow());
    // Shares the column with both buttons and lies across them, so it starts hidden.
    maxLevel->SetActive(false);
    item->maxLevel = maxLevel;
}

void BuildUpgradesScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<UpgradesScreen>();
    // Must match the name the row template is registered under below.
    screen->upgradeItemPrefab = "Screens/UpgradeItem";
    UiBuilder::AddImage(UiBuilder::Stretched("Dim", root.transform()), {0, 0, 0, 0.6f});

    auto* panel = UiBuilder::Rect("Panel", root.transform(), {0.5f, 0.5f}, {980, 1300});
    UiBuilder::AddImage(panel, {0.16f, 0.2f, 0.32f, 1});
    UiBuilder::AddText(UiBuilder::Rect("Title", panel->transform(), {0.5f, 1}, {700, 120}, {0, -90}),
                       "UPGRADES", 72);
    screen->closeButton = UiBuilder::MakeButton("CloseButton", panel->transform(), {1, 1}, {110, 110},
                                                {-70, -70}, "X", {0.85f, 0.25f, 0.25f, 1});

    // The screen stacks the rows from the holder's top edge.
    auto* holder =
        UiBuilder::Rect("UpgradeItemsHolder", panel->transform(), {0.5f, 1}, {900, 900}, {0, -640});
    screen->upgradeItemsHolder = holder->transform();
}
} // namespace

void RegisterUpgradesScreen() {
    auto& engine = engine::Engine::Instance();
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/UpgradeItem", BuildUpgradeItem));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/UpgradesScreen", BuildUpgradesScreen));
}

} // namespace Templates
