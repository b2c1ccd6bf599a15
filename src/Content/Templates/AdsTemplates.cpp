/*
 * Builds the advert countdown strip as a screen template. The builder lays out a panel with a bar
 * and two reward lines, then hands the finished pieces to an AdNotifier on the root, which the
 * AdNotifierScreen on the same root refers to. The pieces are joined by pointers set here, so a
 * widget that is rebuilt or replaced must also be assigned to its field again.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifierScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
void BuildAdNotifierScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<AdNotifierScreen>();

    // A strip at the top of the screen: the countdown bar with its label and the reward.
    auto* panel = UiBuilder::Rect("Panel", root.transform(), {0.5f, 1}, {900, 230}, {0, -220});
    UiBuilder::AddImage(panel, {0.1f, 0.12f, 0.2f, 0.9f});

    auto* bar = UiBuilder::Rect("LoadingBar", panel->transform(), {0.5f, 0.62f}, {780, 60});
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetImage(UiBuilder::AddImage(bar, {0.25f, 0.27f, 0.35f, 1}));
    // The time left shows as the filled part of the bar.
    auto* fill = UiBuilder::Stretched("Fill", bar->transform());
    UiBuilder::AddImage(fill, {0.99f, 0.75f, 0.2f, 1})->SetRaycastTarget(false);
    slider->SetFillRect(UiBuilder::RectOf(fill));
    slider->SetInteractable(false);
    // Starts with a full bar. The quiet setter puts the value in place without raising the
    // slider's change event while the screen is still being built.
    slider->SetValueWithoutNotify(1);
    auto* barText = UiBuilder::AddText(
        UiBuilder::Rect("LoadingBarText", bar->transform(), {0.5f, 0.5f}, {760, 60}), "AD IN 0", 44);

    auto* diamonds = UiBuilder::AddText(
        UiBuilder::Rect("DiamondsText", panel->transform(), {0.5f, 0.2f}, {700, 70}), "", 48);
    diamonds->SetRichText(true);
    diamonds->SetSpriteAsset("Icons/Money");
    // Takes the same anchor and size as DiamondsText, so the two lines lie on one spot. The
    // diamonds line starts empty, which leaves this one readable at first.
    auto* tickets = UiBuilder::AddText(
        UiBuilder::Rect("TicketsText", panel->transform(), {0.5f, 0.2f}, {700, 70}), "1/4", 48);

    auto* notifier = root.AddComponent<AdNotifier>();
    notifier->panel = panel;
    notifier->loadingBarSlider = slider;
    notifier->loadingBarText = barText;
    notifier->DiamondsText = diamonds;
    notifier->TicketsText = tickets;
    screen->adNotifier = notifier;
}
} // namespace

void RegisterAdsTemplates() {
    engine::Engine::Instance().RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/AdNotifierScreen", BuildAdNotifierScreen));
}

} // namespace Templates
