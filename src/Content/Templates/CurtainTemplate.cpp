/*
 * Registers the loading curtain, a canvas with two full-size looks, splash and transition, under
 * one shared fade group. The curtain component receives both looks as objects to switch between.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Templates {

void RegisterCurtain() {
    engine::Engine::Instance().RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("LoadingCurtain", [](engine::GameObject& root) {
            auto* canvas = root.AddComponent<engine::Canvas>();
            // Lifts the curtain above canvases with a lower sorting order, so it can cover the
            // screens.
            canvas->SetSortingOrder(100);
            auto* group = root.AddComponent<engine::CanvasGroup>();
            // Starts fully transparent. The group's alpha applies to both looks, so one value
            // fades whichever is shown.
            group->SetAlpha(0);
            auto* curtain = root.AddComponent<LoadingCurtain>();

            auto* splash = UiBuilder::Stretched("Splash", root.transform());
            UiBuilder::AddImage(splash, {0.99f, 0.75f, 0.2f, 1});
            UiBuilder::AddText(UiBuilder::Rect("Title", splash->transform(), {0.5f, 0.55f}, {900, 200}),
                               "LIFT IT!", 110, engine::Color::white());
            // Opaque and created after the splash, so it hides the splash whenever both are
            // active.
            auto* transition = UiBuilder::Stretched("Transition", root.transform());
            UiBuilder::AddImage(transition, {0.1f, 0.12f, 0.2f, 1});
            UiBuilder::AddText(UiBuilder::Rect("Loading", transition->transform(), {0.5f, 0.5f}, {600, 120}),
                               "Loading", 60);
            curtain->splashStyle = splash;
            curtain->transitionStyle = transition;
        }));
}

} // namespace Templates
