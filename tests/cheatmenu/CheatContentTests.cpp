/*
 * Checks the widgets that cheat content brings along by itself and what its operations do to
 * preferences, to the quit request and to the overlay. Most tests start the overlay through the
 * shared fixture and then act on it either by tapping a widget or by calling the content's methods
 * directly. The alpha operations are followed along their whole path: the content raises an event,
 * and the canvas, as a listener, changes the matching canvas group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheatMenuTestSupport.h"
#include "Modules/CheatMenu/Widgets/CheatMenuButton.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSeparator.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSlider.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/PlayerPrefs.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

using namespace CheatMenu;
using namespace CheatMenuTests;

namespace {

using ContentFixture = CheatMenuFixture;

// What a built-in widget shows: its kind and its text.
std::string Describe(Widget* w) {
    // Each cast yields null for another kind of widget, so the first one that matches decides the
    // text; a widget of none of these kinds reads "?".
    if (auto* s = dynamic_cast<CheatMenuSeparator*>(w))
        return "separator " + s->text->text();
    if (auto* b = dynamic_cast<CheatMenuButton*>(w))
        return "button " + b->text->text();
    if (auto* s = dynamic_cast<CheatMenuSlider*>(w))
        return "slider " + s->headerText->text() + " " + s->minValueText->text() + ".." +
               s->maxValueText->text() + " at " + s->currentValueText->text();
    return "?";
}

TEST_F(ContentFixture, AContentThatAddsNothingShowsTheSixBuiltInWidgets) {
    CheatMenuCanvas* canvas = Start();
    std::vector<std::string> shown;
    for (const auto& w : canvas->widgets)
        shown.push_back(Describe(w.get()));
    // The whole list is compared at once, so order, wording and number format are all fixed here.
    // Limits show one decimal and the current value two.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "separator Default",
                         "button Unlock all",
                         "button Clear progress",
                         "slider Alpha cheat button 0.0..1.0 at 1.00",
                         "slider Alpha cheat menu 0.0..1.0 at 1.00",
                         "separator Project",
                     }));
    // The root has one child per widget, so nothing else is stacked among them.
    EXPECT_EQ(canvas->widgetsRoot->childCount(), 6);
}

TEST_F(ContentFixture, ClearProgressDeletesEveryPreferenceThenQuitsButKeepsFiles) {
    engine::PlayerPrefs::SetInt("firstLaunch", 1);
    engine::PlayerPrefs::SetString("SendedPushes", "[1,2]");
    // Saved before the overlay starts, so the tap has stored preferences to delete and not just
    // values set in memory.
    engine::PlayerPrefs::Save();
    engine::DataFiles::WriteAllText("data.json", "{}");

    CheatMenuCanvas* canvas = StartOpen();
    // Index 2 is "Clear progress", after the "Default" separator and "Unlock all".
    auto* clear = dynamic_cast<CheatMenuButton*>(canvas->widgets[2].get());
    ASSERT_NE(clear, nullptr);
    // Establishes that no quit was pending, so the request seen after the tap must come from it.
    ASSERT_FALSE(engine::Application::quitRequested());
    Tap(clear->button.get());

    EXPECT_FALSE(engine::PlayerPrefs::HasKey("firstLaunch"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SendedPushes"));
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(engine::DataFiles::Exists("data.json"));

    // The overlay is taken down while its engine still runs; the restart then stands for the next
    // launch. The fixture's TearDown calls this again, which does no harm.
    CheatsManager::Deinitialize();
    host.engine().SendQuit(); // as the app does when it ends
    host.Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("firstLaunch")) << "the next run starts without them";
}

TEST_F(ContentFixture, AlphaOperationsRaiseTheirEventsOnlyForListeners) {
    std::vector<std::string> heard;
    cheats->AlphaCheatButton(0.3f); // no listeners: nothing to do, nothing breaks
    auto a = cheats->OnShouldSetOpenButtonAlpha.Connect(
        [&](float v) { heard.push_back("button " + std::to_string(v)); });
    auto b = cheats->OnShouldSetCheatPanelAlpha.Connect(
        [&](float v) { heard.push_back("panel " + std::to_string(v)); });
    cheats->AlphaCheatButton(0.5f);
    cheats->AlphaCheatMenu(0.25f);
    // std::to_string writes a float with six decimals, hence "0.500000". The call with 0.3 left no
    // entry, so events raised before a listener connects are not delivered later.
    EXPECT_EQ(heard, (std::vector<std::string>{"button 0.500000", "panel 0.250000"}));
}

TEST_F(ContentFixture, ThePanelSlidersDriveTheCanvasThroughTheContent) {
    CheatMenuCanvas* canvas = Start();
    // The content is called directly, without moving a slider, so this covers just the stretch
    // from the content's event to the canvas group.
    cheats->AlphaCheatMenu(0.4f); // what the slider calls
    EXPECT_FLOAT_EQ(canvas->cheatPanelCanvasGroup->alpha(), 0.4f);
    cheats->AlphaCheatButton(0.1f);
    EXPECT_FLOAT_EQ(canvas->openButtonCanvasGroup->alpha(), 0.1f);
}

} // namespace
