/*
 * Builds the cheat panel's widget templates from plain rectangles, images, labels and controls.
 * Each function names a root rectangle, gives it the shared width and its own height, adds the
 * widget component and stores the child parts that component works with in its fields. Texts that
 * vary from widget to widget are left empty here, while fixed ones such as "Apply", "Reset" and
 * "Int" are set at once. The root's height matters beyond the template, since the panel stacks
 * widgets by it.
 */
#include "Modules/CheatMenu/Widgets/WidgetTemplates.h"

#include "Modules/CheatMenu/Utils/UiFactory.h"
#include "Modules/CheatMenu/Widgets/CheatMenuButton.h"
#include "Modules/CheatMenu/Widgets/CheatMenuColorPicker.h"
#include "Modules/CheatMenu/Widgets/CheatMenuDropdown.h"
#include "Modules/CheatMenu/Widgets/CheatMenuInputField.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSeparator.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSlider.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace CheatMenu::WidgetTemplates {
namespace {
// Canvas units, shared by all the roots. Children mix it with fixed sizes that fit it: the input
// field's row takes 700 + 240 = 940 of the 960, so a width below 940 would make the box and its
// button overlap.
constexpr float Width = 960;
constexpr engine::Color Field{0.22f, 0.24f, 0.3f, 1};
constexpr engine::Color Accent{0.2f, 0.6f, 0.95f, 1};
constexpr engine::Color Neutral{0.4f, 0.42f, 0.48f, 1};

// The cast is unchecked, so the root has to be created with a RectTransform, as the builders below
// do.
void Size(engine::GameObject& root, float height) {
    static_cast<engine::RectTransform*>(root.transform())->SetSizeDelta({Width, height});
}

// A header across the top of a widget.
engine::Text* Header(engine::GameObject& root, const char* name = "Header") {
    // Anchor and pivot {0.5, 1} hang the label from the top edge, so it takes the top 60 units
    // whatever height the root has.
    return UiFactory::Label(name, root.transform(), {0.5f, 1}, {Width, 60}, {0, 0}, "", 38);
}
} // namespace

engine::Template Button() {
    return engine::Template::WithRoot<engine::RectTransform>("CheatMenuButton", [](engine::GameObject& root) {
        Size(root, 110);
        auto* widget = root.AddComponent<CheatMenuButton>();
        engine::Button* button =
            UiFactory::MakeButton("Button", root.transform(), {0.5f, 0.5f}, {Width, 110}, {}, "", Accent);
        widget->button = button;
        // MakeButton hands back only the button, so its label is looked up below it. This relies
        // on that label being the only text there.
        widget->text = button->gameObject()->GetComponentInChildren<engine::Text>();
    });
}

engine::Template InputField() {
    return engine::Template::WithRoot<engine::RectTransform>(
        "CheatMenuInputField", [](engine::GameObject& root) {
            // 60 for the header, a gap of 10 and 110 for the row anchored to the bottom.
            Size(root, 180);
            auto* widget = root.AddComponent<CheatMenuInputField>();
            widget->headerText = Header(root);
            engine::RectTransform* box = UiFactory::Rect("Input", root.transform(), {0, 0}, {700, 110});
            auto* input = box->gameObject()->AddComponent<engine::InputField>();
            input->SetImage(UiFactory::AddImage(box->gameObject(), Field));
            UiFactory::Label("Text", box, {0.5f, 0.5f}, {680, 100}, {}, "", 40);
            widget->inputField = input;
            widget->applyButton =
                UiFactory::MakeButton("Apply", root.transform(), {1, 0}, {240, 110}, {}, "Apply", Accent);
        });
}

engine::Template Separator() {
    return engine::Template::WithRoot<engine::RectTransform>("CheatMenuSeparator", [](engine::GameObject&
                                                                                          root) {
        Size(root, 80);
        // The line covers the lowest 4 units. The caption, 70 high and centred in 80, covers 5 to
        // 75 and so stays clear of it.
        UiFactory::AddImage(UiFactory::Rect("Line", root.transform(), {0.5f, 0}, {Width, 4})->gameObject(),
                            Neutral);
        auto* widget = root.AddComponent<CheatMenuSeparator>();
        widget->text = UiFactory::Label("Caption", root.transform(), {0.5f, 0.5f}, {Width, 70}, {}, "", 44);
    });
}

engine::Template Slider() {
    return engine::Template::WithRoot<engine::RectTransform>("CheatMenuSlider", [](engine::GameObject& root) {
        // From the bottom up, the 200 units hold the end labels at 0 to 50, the toggle at 55 to
        // 135 with the track at 70 to 120 beside it, and the header at 140 to 200. The offset of
        // -5 on the middle row leaves 5 units free above and below the toggle.
        Size(root, 200);
        auto* widget = root.AddComponent<CheatMenuSlider>();
        widget->headerText = Header(root);
        widget->currentValueText = UiFactory::Label("Value", root.transform(), {1, 1}, {200, 60}, {}, "", 38);

        engine::RectTransform* track =
            UiFactory::Rect("Slider", root.transform(), {0, 0.5f}, {760, 50}, {0, -5});
        auto* slider = track->gameObject()->AddComponent<engine::Slider>();
        slider->SetImage(UiFactory::AddImage(track->gameObject(), Field));
        // The value shows as the filled part of the track; the track takes the pointer.
        engine::RectTransform* fill = UiFactory::Stretched("Fill", track);
        UiFactory::AddImage(fill->gameObject(), Accent)->SetRaycastTarget(false);
        slider->SetFillRect(fill);
        widget->slider = slider;

        widget->toggle = UiFactory::MakeToggle("WholeNumbers", root.transform(), {1, 0.5f}, {170, 80},
                                               {0, -5}, "Int", Neutral);

        widget->minValueText = UiFactory::Label("MinValue", root.transform(), {0, 0}, {200, 50}, {}, "", 32);
        // Moved in by 200 so that it ends at 760, under the far end of the track and not under the
        // toggle.
        widget->maxValueText =
            UiFactory::Label("MaxValue", root.transform(), {1, 0}, {200, 50}, {-200, 0}, "", 32);
    });
}

engine::Template Dropdown() {
    return engine::Template::WithRoot<engine::RectTransform>("CheatMenuDropdown", [](engine::GameObject&
                                                                                         root) {
        Size(root, 180);
        auto* widget = root.AddComponent<CheatMenuDropdown>();
        widget->headerText = Header(root);
        // Split in height like the input field, but the box takes the full width: a choice is
        // handed over at once, so there is no Apply button.
        engine::RectTransform* box = UiFactory::Rect("Dropdown", root.transform(), {0.5f, 0}, {Width, 110});
        auto* dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
        dropdown->SetImage(UiFactory::AddImage(box->gameObject(), Field));
        UiFactory::Label("Label", box, {0.5f, 0.5f}, {Width - 20, 100}, {}, "", 40);
        widget->dropdown = dropdown;
    });
}

engine::Template ColorPicker() {
    return engine::Template::WithRoot<engine::RectTransform>(
        "CheatMenuColorPicker", [](engine::GameObject& root) {
            Size(root, 200);
            auto* widget = root.AddComponent<CheatMenuColorPicker>();
            widget->text = Header(root, "Label");
            engine::RectTransform* swatch = UiFactory::Rect("Picker", root.transform(), {0, 0}, {400, 120});
            UiFactory::AddImage(swatch->gameObject(), engine::Color::white());
            widget->colorPicker = swatch->gameObject()->AddComponent<engine::ColorPicker>();
            // The offset is Apply's 240 plus a gap of 20. Reset then covers 460 to 700, between
            // the picker, which ends at 400, and Apply, which starts at 720.
            widget->resetButton = UiFactory::MakeButton("Reset", root.transform(), {1, 0}, {240, 110},
                                                        {-260, 0}, "Reset", Neutral);
            widget->applyButton =
                UiFactory::MakeButton("Apply", root.transform(), {1, 0}, {240, 110}, {}, "Apply", Accent);
        });
}

} // namespace CheatMenu::WidgetTemplates
