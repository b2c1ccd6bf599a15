/*
 * Builds two overlay prompts in code, a star rating prompt and a privacy consent panel, and
 * registers each as a template under its name. Each builder adds a canvas and the toolkit's view
 * component to the root, creates the child objects, then stores pointers to the interactive parts
 * in the view's fields. The prompt's behaviour lies in those view components, so a field left
 * unset here is a control the view can't reach. The two canvases have different sorting orders,
 * which puts the consent panel above the rating prompt if both are up.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsScaleAnimation.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"
#include "OstrelToolKit/Runtime/Core/RateUs/StarView.h"
#include "OstrelToolKit/Runtime/GDPR/UserConsentUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
constexpr int StarCount = 5;
constexpr float StarSize = 130;
// Distance between star centres. With stars 130 wide this leaves a gap of 30 between neighbours.
constexpr float StarStep = 160;
const engine::Color PanelColor{0.16f, 0.2f, 0.32f, 1};
const engine::Color EmptyStarColor{0.35f, 0.38f, 0.48f, 1};
const engine::Color FilledStarColor{1, 0.8f, 0.15f, 1};

// A button that acts once its press motion has played.
Ostrel::RateUsScaleAnimation* PressAnimated(engine::Button* button) {
    // The animation goes on the button's own object and the click only starts it. Callers store
    // the returned animation rather than the button, so that is what the view has to work with.
    auto* animation = button->gameObject()->AddComponent<Ostrel::RateUsScaleAnimation>();
    button->onClick.AddListener<&Ostrel::RateUsScaleAnimation::Play>(animation);
    return animation;
}

Ostrel::StarView* BuildStar(engine::Transform* parent, int index) {
    // Centres the row on its parent: with five stars the middle index is 2, so index 0 lands at
    // -320, index 2 at 0 and index 4 at 320.
    const float x = (static_cast<float>(index) - (StarCount - 1) / 2.0f) * StarStep;
    auto* go = UiBuilder::Rect("Star" + std::to_string(index + 1), parent, {0.5f, 0.5f}, {StarSize, StarSize},
                               {x, 10});
    UiBuilder::AddImage(go, EmptyStarColor);
    auto* star = go->AddComponent<Ostrel::StarView>();
    star->_button = go->AddComponent<engine::Button>();
    // The fill lies over the empty star and has the same size, so scaling it alone shows or hides
    // the filled state while the empty star stays put.
    auto* filled = UiBuilder::AddImage(UiBuilder::Stretched("Filled", go->transform()), FilledStarColor);
    // The fill covers the whole star, so it must let taps through to the star's own image, where
    // the button sits.
    filled->SetRaycastTarget(false);
    star->_filledStar = filled;
    // Only the scale is set for this state; its duration keeps the default from StarView, while
    // the emptying state below sets both.
    star->_lastSettings.Scale = {1.25f, 1.25f, 1.25f};
    // Emptying shrinks the fill away entirely, so the star counts as empty again.
    star->_emptySettings.Scale = engine::Vector3::zero();
    star->_emptySettings.Duration = 0.15f;
    return star;
}

// The rate-us prompt. It floats over the upper part of the screen and leaves the
// play area free, so the game goes on behind it.
void BuildRateUsView(engine::GameObject& root) {
    // Lower than the consent panel's 160, so that panel draws over this prompt.
    root.AddComponent<engine::Canvas>()->SetSortingOrder(150);
    auto* view = root.AddComponent<Ostrel::RateUsView>();

    // Anchored three quarters of the way up. There is no full-screen image behind it, unlike the
    // consent panel, so nothing outside the holder takes taps.
    auto* holder = UiBuilder::Rect("ViewHolder", root.transform(), {0.5f, 0.75f}, {900, 500});
    UiBuilder::AddImage(holder, PanelColor);
    view->_viewHolder = holder->transform();
    UiBuilder::AddText(UiBuilder::Rect("Title", holder->transform(), {0.5f, 1}, {700, 100}, {0, -70}),
                       "Enjoying the game?", 56);
    UiBuilder::AddText(UiBuilder::Rect("Hint", holder->transform(), {0.5f, 1}, {700, 60}, {0, -135}),
                       "Tap a star to rate it", 34, {0.8f, 0.85f, 0.95f, 1});

    // The row is 5 * 160 = 800 wide and fits in the 900 wide holder.
    auto* stars =
        UiBuilder::Rect("Stars", holder->transform(), {0.5f, 0.5f}, {StarCount * StarStep, StarSize});
    // Pushed from left to right, so a star's place in the list is its index, while its object name
    // counts from one: entry 0 is "Star1".
    for (int i = 0; i < StarCount; ++i)
        view->_starViews.push_back(BuildStar(stars->transform(), i));

    auto* ok = UiBuilder::MakeButton("OkButton", holder->transform(), {0.5f, 0}, {320, 100}, {0, 80}, "OK",
                                     {0.35f, 0.8f, 0.3f, 1});
    view->_okButtonAnimation = PressAnimated(ok);
    auto* close = UiBuilder::MakeButton("CloseButton", holder->transform(), {1, 1}, {90, 90}, {-55, -55}, "X",
                                        {0.85f, 0.25f, 0.25f, 1});
    view->_closeButtonAnimation = PressAnimated(close);
}

// The consent panel; the scene that shows it hands it the link.
void BuildUserConsentUI(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>()->SetSortingOrder(160);
    auto* consent = root.AddComponent<Ostrel::UserConsentUI>();
    // Covers the full canvas and is created before the panel, so it darkens what is behind without
    // covering the panel itself.
    UiBuilder::AddImage(UiBuilder::Stretched("Dim", root.transform()), {0, 0, 0, 0.6f});

    auto* panel = UiBuilder::Rect("Panel", root.transform(), {0.5f, 0.5f}, {900, 700});
    UiBuilder::AddImage(panel, PanelColor);
    UiBuilder::AddText(UiBuilder::Rect("Title", panel->transform(), {0.5f, 1}, {760, 100}, {0, -80}),
                       "Your privacy", 60);
    UiBuilder::AddText(UiBuilder::Rect("Body", panel->transform(), {0.5f, 0.58f}, {760, 260}),
                       "We use your data to show adverts and improve the game.", 38, {0.85f, 0.9f, 1, 1});
    // Both buttons hang from the panel's bottom edge, at 230 and 100 above it. Their heights of 90
    // and 110 leave 30 between them.
    consent->_privacyPolicy =
        UiBuilder::MakeButton("PrivacyPolicyButton", panel->transform(), {0.5f, 0}, {420, 90}, {0, 230},
                              "Privacy policy", {0.3f, 0.45f, 0.7f, 1});
    consent->_continue = UiBuilder::MakeButton("ContinueButton", panel->transform(), {0.5f, 0}, {420, 110},
                                               {0, 100}, "Continue", {0.35f, 0.8f, 0.3f, 1});
}
} // namespace

void RegisterToolkitTemplates() {
    auto& engine = engine::Engine::Instance();
    engine.RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>("RateUsView", BuildRateUsView));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("UserConsentUI", BuildUserConsentUI));
}

} // namespace Templates
