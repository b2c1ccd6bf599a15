/*
 * Describes the cheat overlay in code and registers it together with its event system and widget
 * templates. The canvas template creates the panel, the scrolling list, the title bar and the open
 * button, and stores them in the CheatMenuCanvas fields that the component works through. The
 * canvas also carries its own copies of the event system and widget templates, so it builds from
 * those and not by looking up registered names.
 */
#include "Modules/CheatMenu/Core/CheatMenuTemplates.h"

#include <memory>

#include "Modules/CheatMenu/Core/CheatMenuCanvas.h"
#include "Modules/CheatMenu/Core/OpenCheatMenuButton.h"
#include "Modules/CheatMenu/Core/WidgetsContainer.h"
#include "Modules/CheatMenu/Utils/UiFactory.h"
#include "Modules/CheatMenu/Utils/WidgetsLayout.h"
#include "Modules/CheatMenu/Widgets/WidgetTemplates.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace CheatMenu {
namespace CheatMenuTemplates {
namespace {
// Above every screen of the game.
constexpr int SortingOrder = 1000;
constexpr engine::Color Accent{0.95f, 0.45f, 0.15f, 1};

// Holds one template for each kind of widget. CheatMenuCanvas asks this container which one suits
// a description, so a new kind needs a field here as well as a registration below.
std::shared_ptr<WidgetsContainer> MakeWidgetsContainer() {
    auto container = std::make_shared<WidgetsContainer>();
    container->cheatMenuButton = WidgetTemplates::Button();
    container->cheatMenuInputField = WidgetTemplates::InputField();
    container->separator = WidgetTemplates::Separator();
    container->cheatMenuSlider = WidgetTemplates::Slider();
    container->cheatMenuDropdown = WidgetTemplates::Dropdown();
    container->cheatMenuColorPicker = WidgetTemplates::ColorPicker();
    return container;
}
} // namespace

// A bare object with just the event system. CheatMenuCanvas::Start creates it when the scene has
// none and warns if the component is missing.
engine::Template EventSystem() {
    return engine::Template("CheatMenuEventSystem",
                            [](engine::GameObject& root) { root.AddComponent<engine::EventSystem>(); });
}

engine::Template Canvas() {
    // The root needs a RectTransform because the panel is stretched to fill it and the open button
    // is anchored to its corner.
    return engine::Template::WithRoot<engine::RectTransform>("CheatMenuCanvas", [](engine::GameObject& root) {
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(SortingOrder);
        auto* menu = root.AddComponent<CheatMenuCanvas>();
        menu->eventSystemPrefab = EventSystem();
        // Made inside the builder, so each canvas built gets a container of its own.
        menu->widgetsContainer = MakeWidgetsContainer();

        // The panel comes first so the open button draws over nothing it hides.
        engine::RectTransform* panel = UiFactory::Stretched("CheatPanel", root.transform());
        UiFactory::AddImage(panel->gameObject(), {0.08f, 0.09f, 0.12f, 0.94f});
        // One group on the panel's root fades the background, title bar and widgets together when
        // the transparency slider moves.
        menu->cheatPanelCanvasGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
        menu->cheatPanelRoot = panel->gameObject();

        engine::RectTransform* list = UiFactory::Stretched("Widgets", panel);
        // The 160 is the title bar's height below; change both together, or the list will start
        // under the bar or leave a gap.
        list->SetOffsetMax({0, -160}); // under the title bar
        // Catches drags between widgets to scroll the list.
        UiFactory::AddImage(list->gameObject(), engine::Color::clear());
        list->gameObject()->AddComponent<WidgetsLayout>();
        // Widgets are created as children of this object, where the layout component sits, and not
        // directly under the panel.
        menu->widgetsRoot = list;

        // The title bar draws over widgets scrolled up under it.
        engine::RectTransform* bar = UiFactory::Rect("TitleBar", panel, {0.5f, 1}, {1080, 160});
        // Created after the list, as drawing follows the order of creation among siblings.
        UiFactory::AddImage(bar->gameObject(), {0.14f, 0.15f, 0.2f, 1});
        UiFactory::Label("Title", bar, {0.5f, 0.5f}, {700, 100}, {}, "Cheats", 56);
        // A child of the bar, so it is hidden with the panel and can only be pressed while the
        // panel is open.
        menu->closeButton = UiFactory::MakeButton("CloseButton", bar, {1, 0.5f}, {130, 130}, {-15, 0}, "X",
                                                  {0.85f, 0.25f, 0.25f, 1});

        // A child of the root and not of the panel, since it has to be visible exactly when the
        // panel is hidden. It starts 30 in from the left edge and 300 down from the top.
        engine::Button* open = UiFactory::MakeButton("OpenButton", root.transform(), {0, 1}, {150, 150},
                                                     {30, -300}, "Cheats", Accent);
        menu->openButton = open;
        // Separate from the panel's group, so the two transparency sliders work independently.
        menu->openButtonCanvasGroup = open->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* drag = open->gameObject()->AddComponent<OpenCheatMenuButton>();
        // The drag component gets the canvas and the button handed to it here, so both must exist
        // by this point.
        drag->canvas = canvas;
        drag->button = open;
    });
}

} // namespace CheatMenuTemplates

void RegisterCheatMenuTemplates() {
    // Each call below makes a fresh template, separate from the copies a canvas carries.
    // Registering makes them known to the engine as well, so a new widget kind should be added
    // both here and in the container.
    auto& running = engine::Engine::Instance();
    running.RegisterTemplate(CheatMenuTemplates::Canvas());
    running.RegisterTemplate(CheatMenuTemplates::EventSystem());
    running.RegisterTemplate(WidgetTemplates::Button());
    running.RegisterTemplate(WidgetTemplates::InputField());
    running.RegisterTemplate(WidgetTemplates::Separator());
    running.RegisterTemplate(WidgetTemplates::Slider());
    running.RegisterTemplate(WidgetTemplates::Dropdown());
    running.RegisterTemplate(WidgetTemplates::ColorPicker());
}

} // namespace CheatMenu
