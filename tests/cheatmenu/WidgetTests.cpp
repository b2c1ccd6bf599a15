/*
 * Checks that the descriptions a game adds to its content become working widgets, with the right
 * order, labels, callbacks, number formats and scrolling. Descriptions go into the shared content
 * before Start or StartOpen, because the widgets are built when the overlay is initialised; the
 * tests then find them by position or by kind. Six built-in widgets come first, among them two
 * buttons and two sliders, so a test's own widgets begin at index 6 overall and at index 2 among
 * buttons or sliders. Callbacks record into local variables, which shows both that they ran and
 * that they did not run too early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheatMenuTestSupport.h"
#include "Modules/CheatMenu/Widgets/CheatMenuButton.h"
#include "Modules/CheatMenu/Widgets/CheatMenuColorPicker.h"
#include "Modules/CheatMenu/Widgets/CheatMenuDropdown.h"
#include "Modules/CheatMenu/Widgets/CheatMenuInputField.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSeparator.h"
#include "Modules/CheatMenu/Widgets/CheatMenuSlider.h"
#include "engine/Culture.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

using namespace CheatMenu;
using namespace CheatMenuTests;

namespace {

using WidgetFixture = CheatMenuFixture;

// Switches the process-wide culture for one scope. The destructor sets the invariant culture, not
// the one that was current before, so guards should not be nested. It also runs when an ASSERT
// leaves the test early, which keeps comma decimals out of later tests that expect texts such as
// "2.50".
struct CultureGuard {
    explicit CultureGuard(const std::string& name) {
        engine::CultureInfo::SetCurrent(engine::CultureInfo::FromName(name));
    }
    ~CultureGuard() { engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant()); }
};

// Has a text form of its own, as a game's list element might.
struct Level {
    // The type has no base class in common with the widgets; its ToString alone gives the dropdown
    // a text, so number 2 is listed as "Level 2".
    int number;
    std::string ToString() const { return "Level " + std::to_string(number); }
};

// Adds nothing but a different dynamic type, to show that a description is matched to its widget
// through its base and not by its exact type.
struct DerivedButtonData : CheatMenuButton::Data {
    using CheatMenuButton::Data::Data;
};
// A description no widget exists for; its text form is what the warning has to quote.
struct UnknownData : IWidgetData {
    std::string ToString() const override { return "UnknownData(7)"; }
};

TEST_F(WidgetFixture, EachKindOfDescriptionBuildsItsWidgetAfterTheBuiltInOnes) {
    cheats->AddWidget(std::make_shared<CheatMenuButton::Data>([] {}, "Add money"));
    cheats->AddWidget(std::make_shared<CheatMenuInputField::Data>(
        [](const std::string&) {}, "Set level", engine::InputField::ContentType::IntegerNumber));
    cheats->AddWidget(std::make_shared<CheatMenuSeparator::Data>("Looks"));
    cheats->AddWidget(std::make_shared<CheatMenuSlider::Data>([](float) {}, "Speed", 1.0f, 10.0f, 2.5f));
    cheats->AddWidget(std::make_shared<CheatMenuDropdown::Data>([](int) {}, "Skin",
                                                                std::vector<std::string>{"Red", "Blue"}));
    cheats->AddWidget(
        std::make_shared<CheatMenuColorPicker::Data>([](engine::Color) {}, "Sky", engine::Color::red()));
    CheatMenuCanvas* canvas = Start();

    // Six built-in widgets plus the six added above, which therefore take the indices 6 to 11 in
    // the order they were added.
    ASSERT_EQ(canvas->widgets.size(), 12u);
    // The children are collected from the layout root and compared by identity with the widget
    // list, so the list order and the sibling order must agree. Comparing labels would miss a
    // widget placed under the wrong parent.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < canvas->widgetsRoot->childCount(); ++i)
        children.push_back(canvas->widgetsRoot->GetChild(i));
    for (std::size_t i = 0; i < canvas->widgets.size(); ++i)
        EXPECT_EQ(canvas->widgets[i]->transform(), children[i]) << "widget " << i << " stacks in order";

    // The cast gives null when another kind of widget sits at this index, and the ASSERT then ends
    // the test before the pointer is used. The blocks below follow the same pattern.
    auto* button = dynamic_cast<CheatMenuButton*>(canvas->widgets[6].get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text->text(), "Add money");

    auto* input = dynamic_cast<CheatMenuInputField*>(canvas->widgets[7].get());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->headerText->text(), "Set level");
    EXPECT_EQ(input->inputField->contentType(), engine::InputField::ContentType::IntegerNumber);

    auto* separator = dynamic_cast<CheatMenuSeparator*>(canvas->widgets[8].get());
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->text->text(), "Looks");

    auto* slider = dynamic_cast<CheatMenuSlider*>(canvas->widgets[9].get());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->headerText->text(), "Speed");
    EXPECT_EQ(slider->slider->minValue(), 1.0f);
    EXPECT_EQ(slider->slider->maxValue(), 10.0f);
    EXPECT_EQ(slider->slider->value(), 2.5f);
    EXPECT_FALSE(slider->toggle->isOn());
    EXPECT_FALSE(slider->slider->wholeNumbers());
    // The limits are shown with one decimal and the current value with two, so 10 reads "10.0"
    // while 2.5 reads "2.50".
    EXPECT_EQ(slider->minValueText->text(), "1.0");
    EXPECT_EQ(slider->maxValueText->text(), "10.0");
    EXPECT_EQ(slider->currentValueText->text(), "2.50");

    auto* dropdown = dynamic_cast<CheatMenuDropdown*>(canvas->widgets[10].get());
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->headerText->text(), "Skin");
    EXPECT_EQ(dropdown->listNameOptions, (std::vector<std::string>{"Red", "Blue"}));
    ASSERT_EQ(dropdown->dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->dropdown->options()[1].text, "Blue");

    auto* picker = dynamic_cast<CheatMenuColorPicker*>(canvas->widgets[11].get());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->text->text(), "Sky");
    // The description's red is not loaded into the picker on building; it is the colour that the
    // reset button brings back.
    EXPECT_EQ(picker->colorPicker->color(), engine::Color::white()) << "the picker keeps its own colour";
}

TEST_F(WidgetFixture, AButtonRunsItsCallbackWhenTapped) {
    int presses = 0;
    cheats->AddWidget(std::make_shared<CheatMenuButton::Data>([&] { ++presses; }, "Add money"));
    cheats->AddWidget(std::make_shared<CheatMenuButton::Data>(nullptr, "Does nothing"));
    CheatMenuCanvas* canvas = StartOpen();
    auto buttons = WidgetsOfKind<CheatMenuButton>(canvas);
    // Two built-in buttons and the two added above, which makes the added ones indices 2 and 3.
    ASSERT_EQ(buttons.size(), 4u);

    Tap(buttons[2]->button.get());
    EXPECT_EQ(presses, 1);
    Tap(buttons[3]->button.get()); // a description without a callback is harmless
    Tap(buttons[0]->button.get()); // "Unlock all" reaches the game's override
    // The count must still be 1, so neither the button without a callback nor the built-in one set
    // off the first callback.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(cheats->unlocks, 1);
}

TEST_F(WidgetFixture, AnInputFieldHandsOverItsTextOnApply) {
    std::vector<std::string> applied;
    cheats->AddWidget(std::make_shared<CheatMenuInputField::Data>(
        [&](const std::string& t) { applied.push_back(t); }, "Set level",
        engine::InputField::ContentType::IntegerNumber));
    // StartOpen is needed and not just Start, because the tap on the apply button goes through the
    // pointer and the panel is closed at first.
    CheatMenuCanvas* canvas = StartOpen();
    CheatMenuInputField* input = WidgetsOfKind<CheatMenuInputField>(canvas).at(0);

    input->inputField->ActivateInputField();
    input->inputField->Type("4x2"); // the field's content kind drops the letter
    EXPECT_TRUE(applied.empty()) << "typing alone calls nothing back";
    Tap(input->applyButton.get());
    // The callback receives the text as filtered by the field, a string and not a number: "4x2"
    // arrives as "42".
    EXPECT_EQ(applied, (std::vector<std::string>{"42"}));
}

TEST_F(WidgetFixture, SliderStartsClampedAndReportsOnlyChanges) {
    std::vector<float> values;
    cheats->AddWidget(std::make_shared<CheatMenuSlider::Data>([&](float v) { values.push_back(v); }, "Boost",
                                                              0.0f, 1.0f, 5.0f));
    CheatMenuCanvas* canvas = StartOpen();
    // Indices 0 and 1 are the built-in alpha sliders.
    CheatMenuSlider* slider = WidgetsOfKind<CheatMenuSlider>(canvas).at(2);

    // The description asked for 5 in a range of 0 to 1, so the slider starts at the upper limit.
    // The label shows the clamped value too.
    EXPECT_EQ(slider->slider->value(), 1.0f);
    EXPECT_EQ(slider->currentValueText->text(), "1.00");
    EXPECT_TRUE(values.empty()) << "the starting value calls nothing back";

    slider->slider->SetValue(0.456f);
    // Only the label is rounded to two decimals; the callback still gets 0.456.
    EXPECT_EQ(slider->currentValueText->text(), "0.46");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 0.456f);

    // The toggle switches to whole numbers, which rounds the value at once.
    Tap(slider->toggle.get());
    // Rounding 0.456 to the whole number 0 changes the value, so the callback reports it although
    // nobody moved the handle.
    EXPECT_TRUE(slider->slider->wholeNumbers());
    EXPECT_EQ(slider->slider->value(), 0.0f);
    EXPECT_EQ(values.back(), 0.0f);
    EXPECT_EQ(slider->currentValueText->text(), "0.00");
    Tap(slider->toggle.get());
    EXPECT_FALSE(slider->slider->wholeNumbers());
}

TEST_F(WidgetFixture, ASlidersFillShowsWhereTheFingerLeftIt) {
    cheats->AddWidget(std::make_shared<CheatMenuSlider::Data>([](float) {}, "Boost", 0.0f, 10.0f, 5.0f));
    CheatMenuCanvas* canvas = StartOpen();
    engine::Slider* slider = WidgetsOfKind<CheatMenuSlider>(canvas).at(2)->slider.get();
    auto* track = dynamic_cast<engine::RectTransform*>(slider->transform());
    engine::RectTransform* fill = slider->fillRect();
    ASSERT_NE(fill, nullptr);
    // The rectangle is only a layout box; without an Image on it, the widths measured below could
    // be right with nothing drawn.
    ASSERT_NE(fill->GetComponent<engine::Image>(), nullptr);
    // Measures the fill as a share of the track on screen, so the result does not depend on the
    // resolution. The starting value 5 of 10 must give one half.
    auto drawn = [&] { return fill->GetScreenRect().width / track->GetScreenRect().width; };
    EXPECT_NEAR(drawn(), 0.5f, 1e-3f);

    const engine::Rect r = track->GetScreenRect();
    for (float at : {0.8f, 0.25f, 0.0f}) {
        SCOPED_TRACE(at);
        // Taps at a share of the track's width, halfway up. For 0.25 the value must become 2.5 and
        // the fill a quarter of the track; 0.0 taps right on the left edge, which must still count
        // as a hit.
        pointer.Tap({r.x + r.width * at, r.y + r.height / 2});
        EXPECT_NEAR(slider->value(), 10 * at, 0.05f);
        EXPECT_NEAR(drawn(), at, 0.01f);
    }
}

TEST_F(WidgetFixture, MovingTheAlphaSlidersFadesTheButtonAndThePanel) {
    CheatMenuCanvas* canvas = StartOpen();
    auto sliders = WidgetsOfKind<CheatMenuSlider>(canvas);
    ASSERT_EQ(sliders.size(), 2u);
    // The first built-in slider fades the open button and the second the panel. The header is
    // checked next so that a changed order fails with a clear message.
    CheatMenuSlider* menuAlpha = sliders[1];
    EXPECT_EQ(menuAlpha->headerText->text(), "Alpha cheat menu");

    menuAlpha->slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(canvas->cheatPanelCanvasGroup->alpha(), 0.25f);
    // The other group must stay opaque, so swapped wiring between the two sliders would be noticed
    // here.
    EXPECT_FLOAT_EQ(canvas->openButtonCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(menuAlpha->currentValueText->text(), "0.25");
    EXPECT_EQ(menuAlpha->minValueText->text(), "0.0");
    EXPECT_EQ(menuAlpha->maxValueText->text(), "1.0");

    sliders[0]->slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(canvas->openButtonCanvasGroup->alpha(), 0.5f);
}

TEST_F(WidgetFixture, SliderLabelsFollowTheDeviceNumberFormat) {
    // Set before the overlay is built, so that the limit labels, which no later change of the
    // value touches, are already written in this culture. German writes a comma for the decimal
    // point.
    CultureGuard culture("de-DE");
    CheatMenuCanvas* canvas = StartOpen();
    CheatMenuSlider* menuAlpha = WidgetsOfKind<CheatMenuSlider>(canvas).at(1);
    menuAlpha->slider->SetValue(0.25f);
    EXPECT_EQ(menuAlpha->currentValueText->text(), "0,25");
    EXPECT_EQ(menuAlpha->minValueText->text(), "0,0");
    EXPECT_EQ(menuAlpha->maxValueText->text(), "1,0");
}

TEST_F(WidgetFixture, DropdownShowsTheTextFormOfAnyElementAndReportsTheIndex) {
    std::vector<int> chosen;
    // The initializer_list type is spelled out because make_shared cannot deduce a type from bare
    // braces. It lets an int and a string share one list, with each converted to a ListItem.
    cheats->AddWidget(std::make_shared<CheatMenuDropdown::Data>([&](int i) { chosen.push_back(i); }, "Pick",
                                                                std::initializer_list<ListItem>{3, "a"}));
    // A vector of the game's own type is handed over as it is, without the test turning its
    // elements into texts first.
    std::vector<Level> levels{{1}, {2}};
    cheats->AddWidget(std::make_shared<CheatMenuDropdown::Data>(nullptr, "Levels", levels));
    cheats->AddWidget(std::make_shared<CheatMenuDropdown::Data>(
        nullptr, "Mixed", std::initializer_list<ListItem>{2.5f, true, 'x', nullptr}));
    CheatMenuCanvas* canvas = StartOpen();
    auto dropdowns = WidgetsOfKind<CheatMenuDropdown>(canvas);
    ASSERT_EQ(dropdowns.size(), 3u);

    EXPECT_EQ(dropdowns[0]->listNameOptions, (std::vector<std::string>{"3", "a"}));
    EXPECT_EQ(dropdowns[1]->listNameOptions, (std::vector<std::string>{"Level 1", "Level 2"}));
    // Every element keeps its place in the list: true becomes "True" with a capital, and the null
    // entry becomes an empty text instead of being left out, so the indices still match the game's
    // list.
    EXPECT_EQ(dropdowns[2]->listNameOptions, (std::vector<std::string>{"2.5", "True", "x", ""}));
    EXPECT_TRUE(chosen.empty()) << "filling the list calls nothing back";

    engine::Dropdown* list = dropdowns[0]->dropdown.get();
    Tap(list);
    ASSERT_TRUE(list->IsExpanded());
    // Indices count from zero, so 1 picks the second entry, "a". The callback gets that index and
    // not the text.
    list->Choose(1);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(list->captionText(), "a");

    dropdowns[1]->dropdown->SetValue(1); // no callback given: nothing happens
}

TEST_F(WidgetFixture, ColourPickerAppliesThePickedColourAndResetsToTheDefault) {
    std::vector<engine::Color> colours;
    const engine::Color sky{0.2f, 0.4f, 0.8f, 1};
    cheats->AddWidget(std::make_shared<CheatMenuColorPicker::Data>(
        [&](engine::Color c) { colours.push_back(c); }, "Sky", sky));
    CheatMenuCanvas* canvas = StartOpen();
    CheatMenuColorPicker* picker = WidgetsOfKind<CheatMenuColorPicker>(canvas).at(0);

    const engine::Color picked{1, 0.5f, 0, 1};
    picker->colorPicker->SetColor(picked);
    EXPECT_TRUE(colours.empty()) << "picking alone calls nothing back";
    // Apply reports the picked colour. Reset then does two things, both checked below: it reports
    // the description's default and puts it back into the picker, so the order of the two taps
    // fixes the order of `colours`.
    Tap(picker->applyButton.get());
    Tap(picker->resetButton.get());
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], picked);
    EXPECT_EQ(colours[1], sky);
    EXPECT_EQ(picker->colorPicker->color(), sky);
}

TEST_F(WidgetFixture, DescriptionsWithoutAWidgetAreSkippedWithAWarning) {
    int derivedPresses = 0;
    cheats->AddWidget(std::make_shared<UnknownData>());
    // A null description is accepted when added; it is only passed over, with a warning, when the
    // widgets are built.
    cheats->AddWidget(nullptr);
    cheats->AddWidget(std::make_shared<DerivedButtonData>([&] { ++derivedPresses; }, "Derived"));
    CheatMenuCanvas* canvas = StartOpen();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[Module.CheatMenu] No implementation for data=UnknownData(7)"));
    // Compares whole lines, because the warning about UnknownData begins with the same words and a
    // search for part of a line would find that one instead.
    bool emptyWarning = false;
    for (const auto& line : log.Lines())
        emptyWarning |= line.text == "[Module.CheatMenu] No implementation for data=";
    EXPECT_TRUE(emptyWarning) << "a missing record is named by an empty text";

    // Six built-in widgets plus the derived button; the unknown and the null description leave no
    // gap in the list.
    ASSERT_EQ(canvas->widgets.size(), 7u) << "the other widgets are still built";
    auto* derived = dynamic_cast<CheatMenuButton*>(canvas->widgets.back().get());
    ASSERT_NE(derived, nullptr) << "a derived record counts as its base's kind";
    Tap(derived->button.get());
    EXPECT_EQ(derivedPresses, 1);
}

TEST_F(WidgetFixture, ALongListScrollsSoItsLastWidgetCanBeTapped) {
    int lastPresses = 0;
    // Twenty fillers make the list taller than the panel, so the last button starts out of reach.
    for (int i = 0; i < 20; ++i)
        cheats->AddWidget(std::make_shared<CheatMenuButton::Data>(nullptr, "Cheat " + std::to_string(i)));
    cheats->AddWidget(std::make_shared<CheatMenuButton::Data>([&] { ++lastPresses; }, "Last"));
    CheatMenuCanvas* canvas = StartOpen();
    auto* last = dynamic_cast<CheatMenuButton*>(canvas->widgets.back().get());
    ASSERT_NE(last, nullptr);
    // Screen y grows upwards from the bottom edge, so a negative centre lies below the screen.
    EXPECT_LT(CenterOf(last->button.get()).y, 0) << "below the screen at first";

    // Drag up on the gap between the first two widgets until the end shows.
    auto* first = static_cast<engine::RectTransform*>(canvas->widgets[0]->transform());
    // The point lies 8 pixels under the lower edge of the first widget. Starting there keeps the
    // drag off controls such as sliders, which could take it for themselves. It is measured once,
    // before anything scrolls, and stays a fixed place on the screen.
    engine::Vector2 gap{540, first->GetScreenRect().y - 8};
    // Stops as soon as the last button is at least 200 pixels up, and after three drags at most,
    // so a list that does not scroll fails the checks below instead of looping forever.
    for (int i = 0; i < 3 && CenterOf(last->button.get()).y < 200; ++i)
        pointer.Drag(gap, gap + engine::Vector2{0, 1500}, 15);
    host.Step();
    engine::Vector2 at = CenterOf(last->button.get());
    // The button must be inside the visible part before it is tapped, since Tap simply aims at its
    // centre wherever that is.
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, 1760) << "not under the title bar";
    Tap(last->button.get());
    EXPECT_EQ(lastPresses, 1);
}

} // namespace
