/*
 * Fills the list of widget descriptions the cheat panel is built from and handles the built-in
 * ones. Pressing a button or moving a slider runs a callback here, and the transparency sliders
 * pass their value on through events that the canvas listens to.
 */
#include "Modules/CheatMenu/Core/CheatContent.h"

#include "Modules/CheatMenu/Widgets/CheatMenuButton.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSeparator.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSlider.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

namespace CheatMenu {

CheatContent::CheatContent() {
    // The callbacks below hold a bare pointer to this object, so they must not run after it is
    // destroyed. The order of the calls is the order in the list.
    AddWidget(std::make_shared<CheatMenuSeparator::Data>("Default"));
    // Runs the subclass's override: it is looked up when the button is pressed.
    AddWidget(std::make_shared<CheatMenuButton::Data>([this] { OnUnlockAll(); }, "Unlock all"));
    AddWidget(std::make_shared<CheatMenuButton::Data>([this] { OnClearPrefs(); }, "Clear progress"));
    AddWidget(std::make_shared<CheatMenuSlider::Data>([this](float v) { AlphaCheatButton(v); },
                                                      "Alpha cheat button", 0.0f, 1.0f, 1.0f));
    AddWidget(std::make_shared<CheatMenuSlider::Data>([this](float v) { AlphaCheatMenu(v); },
                                                      "Alpha cheat menu", 0.0f, 1.0f, 1.0f));
    AddWidget(std::make_shared<CheatMenuSeparator::Data>("Project"));
}

void CheatContent::AddWidget(std::shared_ptr<IWidgetData> widgetData) {
    data.push_back(std::move(widgetData));
}

void CheatContent::OnClearPrefs() {
    engine::PlayerPrefs::DeleteAll();
    engine::Application::Quit();
}

void CheatContent::AlphaCheatButton(float alpha) {
    // Without a subscriber the value is dropped, not stored, so a canvas bound later doesn't
    // receive it.
    if (!OnShouldSetOpenButtonAlpha.Empty())
        OnShouldSetOpenButtonAlpha.Raise(alpha);
}

void CheatContent::AlphaCheatMenu(float alpha) {
    if (!OnShouldSetCheatPanelAlpha.Empty())
        OnShouldSetCheatPanelAlpha.Raise(alpha);
}

} // namespace CheatMenu
