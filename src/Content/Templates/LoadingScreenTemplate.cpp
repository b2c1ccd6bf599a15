/*
 * Registers the LoadingScreen template: a canvas with an opaque backdrop and a centred text that
 * the toolkit's loading component holds.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "OstrelToolKit/UIElements/LoadingScreen/BasicLoadingScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {

// The toolkit's loading screen, shown while its outside services start.
void RegisterLoadingScreen() {
    engine::Engine::Instance().RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("LoadingScreen", [](engine::GameObject& root) {
            // The high sorting order puts this canvas over those with a lower one, and the opaque
            // image hides what they draw.
            root.AddComponent<engine::Canvas>()->SetSortingOrder(200);
            UiBuilder::AddImage(&root, {0.08f, 0.09f, 0.15f, 1});
            auto* screen = root.AddComponent<Ostrel::BasicLoadingScreen>();
            auto* label = UiBuilder::Rect("LoadingText", root.transform(), {0.5f, 0.5f}, {600, 120});
            screen->loadingTextLabel = UiBuilder::AddText(label, "Loading", 60);
        }));
}

} // namespace Templates
