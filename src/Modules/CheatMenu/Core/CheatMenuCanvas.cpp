/*
 * Runs the cheat overlay: it turns the bound content's descriptions into widgets, switches between
 * the open button and the panel, and applies the transparency values the content raises.
 * Initialize does the binding and can be called again with other content. Clicks are connected
 * while the component is enabled, whereas content events stay connected until the content is
 * replaced or the canvas is destroyed.
 */
#include "Modules/CheatMenu/Core/CheatMenuCanvas.h"

#include "Modules/CheatMenu/Core/CheatContent.h"
#include "Modules/CheatMenu/Core/WidgetsContainer.h"
#include "Modules/CheatMenu/Utils/CheatMenuLog.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"

namespace CheatMenu {

ResourceAsset<CheatMenuCanvas> CheatMenuCanvas::asset{"CheatMenuCanvas"};

void CheatMenuCanvas::Initialize(std::shared_ptr<CheatContent> content) {
    // The old content must be released before the pointer is overwritten, or it would go on
    // calling this canvas. It also keeps a second call with the same content from subscribing
    // twice, though its widgets are built again.
    UnbindContent();
    cheatContent = std::move(content);
    if (!cheatContent)
        return;
    CreateWidgets();
    cheatContent->OnShouldSetOpenButtonAlpha.Subscribe<&CheatMenuCanvas::SetOpenButtonAlpha>(this);
    cheatContent->OnShouldSetCheatPanelAlpha.Subscribe<&CheatMenuCanvas::SetCheatPanelAlpha>(this);
}

void CheatMenuCanvas::CreateWidgets() {
    for (const auto& description : cheatContent->data) {
        // A description with no matching template is skipped, and the rest of the list is still
        // built.
        const engine::Template* original =
            widgetsContainer ? widgetsContainer->GetWidget(description.get()) : nullptr;
        if (!original)
            continue;
        engine::GameObject* go = engine::Instantiate(*original, widgetsRoot.get());
        if (!go)
            continue;
        auto* widget = go->GetComponent<Widget>();
        if (!widget) {
            CheatMenuLog::Warning(engine::Format("Widget template {0} has no widget", original->name()));
            // The copy is already under the widgets root, so it has to be removed or it would stay
            // in the list as a dead entry.
            engine::Object::Destroy(go);
            continue;
        }
        widget->Initialize(description);
        widgets.emplace_back(widget);
    }
}

void CheatMenuCanvas::UnbindContent() {
    if (!cheatContent)
        return;
    // Leaves the content pointer set; Initialize replaces it right after.
    cheatContent->OnShouldSetOpenButtonAlpha.Unsubscribe<&CheatMenuCanvas::SetOpenButtonAlpha>(this);
    cheatContent->OnShouldSetCheatPanelAlpha.Unsubscribe<&CheatMenuCanvas::SetCheatPanelAlpha>(this);
}

void CheatMenuCanvas::ShowCheatPanel() {
    if (cheatPanelRoot)
        cheatPanelRoot->SetActive(true);
    if (openButton)
        openButton->gameObject()->SetActive(false);
}

void CheatMenuCanvas::HideCheatPanel() {
    if (cheatPanelRoot)
        cheatPanelRoot->SetActive(false);
    if (openButton)
        openButton->gameObject()->SetActive(true);
}

void CheatMenuCanvas::SetOpenButtonAlpha(float alpha) {
    if (openButtonCanvasGroup)
        openButtonCanvasGroup->SetAlpha(alpha);
}

void CheatMenuCanvas::SetCheatPanelAlpha(float alpha) {
    if (cheatPanelCanvasGroup)
        cheatPanelCanvasGroup->SetAlpha(alpha);
}

void CheatMenuCanvas::Awake() {
    // The template is built with both parts active, so this sets the starting state: panel closed,
    // open button visible.
    HideCheatPanel();
}

void CheatMenuCanvas::OnEnable() {
    if (openButton)
        openButton->onClick.AddListener<&CheatMenuCanvas::ShowCheatPanel>(this);
    if (closeButton)
        closeButton->onClick.AddListener<&CheatMenuCanvas::HideCheatPanel>(this);
}

void CheatMenuCanvas::OnDisable() {
    // Mirrors OnEnable, so turning the component off and on again doesn't leave a click connected
    // twice.
    if (openButton)
        openButton->onClick.RemoveListener<&CheatMenuCanvas::ShowCheatPanel>(this);
    if (closeButton)
        closeButton->onClick.RemoveListener<&CheatMenuCanvas::HideCheatPanel>(this);
}

void CheatMenuCanvas::Start() {
    // An event system that already exists is used as it is, and createdEventSystem stays empty.
    if (engine::FindObjectOfType<engine::EventSystem>())
        return;
    engine::GameObject* go = engine::Instantiate(eventSystemPrefab);
    if (!go)
        return;
    auto* eventSystem = go->GetComponent<engine::EventSystem>();
    if (!eventSystem) {
        CheatMenuLog::Warning("The event system template has no EventSystem");
        engine::Object::Destroy(go);
        return;
    }
    // Keeps it through scene changes, which means this canvas has to destroy it itself.
    engine::Object::DontDestroyOnLoad(go);
    createdEventSystem = eventSystem;
    CheatMenuLog::Warning("No EventSystem found on the scene. New EventSystem has been created");
}

void CheatMenuCanvas::OnDestroy() {
    for (const auto& widget : widgets)
        if (widget)
            engine::Object::Destroy(widget->gameObject());
    widgets.clear();
    // Set only when Start made the event system, so one that belongs to a scene is left alone.
    if (createdEventSystem) {
        engine::Object::Destroy(createdEventSystem->gameObject());
        createdEventSystem.reset();
    }
    // The content is shared and may outlive the canvas, so its events must let go of this object.
    UnbindContent();
}

} // namespace CheatMenu
