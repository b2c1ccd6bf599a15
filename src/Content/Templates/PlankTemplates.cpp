/*
 * Builds the tappable offer that hangs over a character's head: a button with a picture and label,
 * and a bar beneath it for the time left. The item component sits on the plank's root, and its
 * button and slider fields are filled here with the children it works through. The finished plank
 * is handed back inactive.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/BoosterPlank/BoosterPlankItem.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"

namespace Templates {

BoosterPlankItem* BuildBoosterPlankItem(engine::Transform* overheadCanvas) {
    auto* plank = UiBuilder::Rect("BoosterPlank", overheadCanvas, {0.5f, 0.5f}, {200, 200}, {0, 190});
    auto* item = plank->AddComponent<BoosterPlankItem>();

    auto* button = UiBuilder::Rect("BoosterButton", plank->transform(), {0.5f, 0.6f}, {160, 160});
    auto* picture = UiBuilder::AddImage(button, engine::Color::white());
    item->boosterButton = button->AddComponent<engine::Button>();
    item->boosterButton->SetImage(picture);
    UiBuilder::AddText(UiBuilder::Rect("Label", button->transform(), {0.5f, 0.1f}, {200, 40}), "FREE", 30,
                       engine::Color::yellow());
    // Added after the label so that the cover lies over it; with no area given, it spans just this
    // button.
    AddNoInternetLocker(button);

    auto* timer = UiBuilder::Rect("BoosterSlider", plank->transform(), {0.5f, 0.05f}, {180, 20});
    UiBuilder::AddImage(timer, {0.2f, 0.2f, 0.2f, 0.8f});
    auto* slider = timer->AddComponent<engine::Slider>();
    // The time left to tap shows as the filled part of the bar.
    auto* fill = UiBuilder::Stretched("Fill", timer->transform());
    UiBuilder::AddImage(fill, engine::Color::yellow())->SetRaycastTarget(false);
    slider->SetFillRect(UiBuilder::RectOf(fill));
    slider->SetInteractable(false);
    // The bar starts full, and setting it this way raises no value-changed event while the plank
    // is still being built.
    slider->SetValueWithoutNotify(1);
    item->boosterSlider = slider;

    // Nothing is on offer until the planks module shows one.
    plank->SetActive(false);
    return item;
}

} // namespace Templates
