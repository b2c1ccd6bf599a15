/*
 * Exercises the life of the cheat menu overlay, from building it through opening, dragging and
 * rebinding to tearing it down, along with the event system it may have to supply. The fixture
 * gives each test a new engine host, pointer, log and content, and its Start initialises the
 * manager and steps the host once before returning the canvas. CheatsManager and the canvas asset
 * are static and outlive a test, so the fixture's teardown calls Deinitialize, and a test that
 * creates an untracked canvas or swaps the asset has to clean up by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "CheatMenuTestSupport.h"
#include "Modules/CheatMenu/Core/OpenCheatMenuButton.h"
#include "Modules/CheatMenu/Utils/ResourceAsset.h"
#include "engine/Rendering/Screen.h"
#include "engine/Template.h"
#include "engine/UI/CanvasGroup.h"

using namespace CheatMenu;
using namespace CheatMenuTests;

namespace {

using CanvasFixture = CheatMenuFixture;
// Keeps the base fixture from adding its event system, so the canvas finds none when it starts.
struct NoEventSystemFixture : CheatMenuFixture {
    NoEventSystemFixture() : CheatMenuFixture(false) {}
};

constexpr const char* NoEventSystemWarning =
    "[Module.CheatMenu] No EventSystem found on the scene. New EventSystem has been created";

// The cast is unchecked, so the component must sit on an object whose transform is a
// RectTransform.
engine::RectTransform* RectOf(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform());
}

TEST_F(CanvasFixture, TheOverlayStartsClosedAndOpensAndClosesByItsButtons) {
    CheatMenuCanvas* canvas = Start();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(CheatsManager::Content(), cheats);
    EXPECT_FALSE(canvas->cheatPanelRoot->activeSelf());
    EXPECT_TRUE(canvas->openButton->gameObject()->activeSelf());

    Tap(canvas->openButton.get());
    // PanelShown also requires the open button to be hidden, so one check covers both halves of
    // the swap.
    EXPECT_TRUE(PanelShown(canvas));
    Tap(canvas->closeButton.get());
    EXPECT_FALSE(canvas->cheatPanelRoot->activeSelf());
    EXPECT_TRUE(canvas->openButton->gameObject()->activeSelf());
}

TEST_F(CanvasFixture, DraggingTheOpenButtonMovesItWithTheFingerWithoutOpening) {
    engine::Screen::SetResolution(540, 960); // canvas units are two pixels each
    CheatMenuCanvas* canvas = Start();
    engine::RectTransform* button = RectOf(canvas->openButton.get());
    engine::Vector2 anchored = button->anchoredPosition();
    engine::Vector2 from = CenterOf(canvas->openButton.get());

    pointer.Drag(from, from + engine::Vector2{100, -150}, 10);
    EXPECT_FALSE(PanelShown(canvas)) << "the release of a drag is no tap";
    // At this resolution a pixel counts for two canvas units: a drag of (100, -150) pixels has to
    // change the anchored position by (200, -300), while the button's centre on screen moves by
    // exactly the pixel distance.
    EXPECT_EQ(button->anchoredPosition(), anchored + engine::Vector2(200, -300));
    engine::Vector2 moved = CenterOf(canvas->openButton.get()) - from;
    EXPECT_NEAR(moved.x, 100, 1e-3);
    EXPECT_NEAR(moved.y, -150, 1e-3);

    EXPECT_TRUE(canvas->openButton->interactable());
    Tap(canvas->openButton.get()); // where it now is
    EXPECT_TRUE(PanelShown(canvas));
}

TEST_F(CanvasFixture, TheOpenButtonIsNotInteractableWhileDragged) {
    CheatMenuCanvas* canvas = Start();
    engine::Vector2 from = CenterOf(canvas->openButton.get());
    // The gesture is played by hand because Drag also releases the pointer, and the state to be
    // checked exists only between the first move and the release.
    pointer.Press(from);
    host.Step();
    pointer.Move(from + engine::Vector2{40, 0});
    host.Step();
    EXPECT_FALSE(canvas->openButton->interactable());
    pointer.Release();
    host.Step();
    EXPECT_TRUE(canvas->openButton->interactable());
    EXPECT_FALSE(PanelShown(canvas));
}

TEST_F(CanvasFixture, AnExistingEventSystemIsUsedAndLeftAlone) {
    engine::EventSystem* existing = engine::EventSystem::current();
    CheatMenuCanvas* canvas = Start();
    EXPECT_FALSE(canvas->createdEventSystem);
    EXPECT_FALSE(log.Contains(NoEventSystemWarning));
    // The canvas may remove only an event system it made itself, so the scene's own one must still
    // be current after the teardown and a step.
    CheatsManager::Deinitialize();
    host.Step();
    EXPECT_EQ(engine::EventSystem::current(), existing);
}

TEST_F(NoEventSystemFixture, WithoutAnEventSystemTheCanvasCreatesOneAndRemovesItWithItself) {
    CheatMenuCanvas* canvas = Start();
    ASSERT_TRUE(canvas->createdEventSystem);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, NoEventSystemWarning));
    EXPECT_EQ(canvas->createdEventSystem->gameObject()->scene(), &host.engine().PersistentScene())
        << "kept across scene loads";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    Tap(canvas->openButton.get()); // the new event system takes the pointer
    EXPECT_TRUE(PanelShown(canvas));

    CheatsManager::Deinitialize();
    host.Step();
    // The fixture added no other event system, so once the created one is gone there is none left
    // to be current.
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

TEST_F(CanvasFixture, DeinitializeDestroysTheOverlayAndForgetsTheContent) {
    CheatMenuCanvas* canvas = StartOpen();
    // The Refs are taken before the teardown because they turn false when their object is
    // destroyed, which the raw canvas pointer cannot show.
    engine::Ref<engine::GameObject> overlay = canvas->gameObject();
    engine::Ref<Widget> widget = canvas->widgets.front().get();
    // Shows that the canvas was subscribed at all; otherwise the zero counts after the teardown
    // would prove nothing.
    EXPECT_EQ(cheats->OnShouldSetCheatPanelAlpha.Count(), 1u);

    CheatsManager::Deinitialize();
    // These checks come before the next step, so the objects must count as destroyed as soon as
    // Deinitialize returns. The event subscriptions are only looked at after the step.
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(widget);
    EXPECT_FALSE(CheatsManager::cheatPanel);
    EXPECT_EQ(CheatsManager::Content(), nullptr);
    host.Step();
    EXPECT_EQ(cheats->OnShouldSetCheatPanelAlpha.Count(), 0u) << "the canvas let go of the content's events";
    EXPECT_EQ(cheats->OnShouldSetOpenButtonAlpha.Count(), 0u);
    cheats->AlphaCheatMenu(0.5f); // nobody listens: nothing happens

    CheatsManager::Deinitialize(); // twice is harmless
}

TEST_F(CanvasFixture, ASecondInitializeLeavesTheFirstCanvasUntracked) {
    CheatMenuCanvas* first = Start();
    engine::Ref<CheatMenuCanvas> firstRef = first;
    auto other = std::make_shared<TestCheats>();
    CheatsManager::Initialize(other);
    host.Step();
    CheatMenuCanvas* second = CheatsManager::cheatPanel.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(CheatsManager::Content(), other);

    CheatsManager::Deinitialize();
    host.Step();
    EXPECT_TRUE(firstRef) << "the first canvas stays on screen";
    EXPECT_FALSE(CheatsManager::cheatPanel);
    // The manager tracks just the latest canvas, and Deinitialize has already dropped that one.
    // The fixture's teardown would not reach the first canvas, so it is destroyed here through the
    // Ref.
    engine::Object::Destroy(firstRef->gameObject());
    host.Step();
}

TEST_F(CanvasFixture, RebindingACanvasLetsOnlyTheNewContentFadeIt) {
    CheatMenuCanvas* canvas = Start();
    auto next = std::make_shared<TestCheats>();
    canvas->Initialize(next);
    // Firing the old content's events must leave both alphas at 1, which shows that binding the
    // new content also released the old one. The new content then uses two different values, 0.5
    // and 0.75, so crossed events would show up as well.
    cheats->AlphaCheatButton(0.25f);
    cheats->AlphaCheatMenu(0.25f);
    EXPECT_FLOAT_EQ(canvas->openButtonCanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->cheatPanelCanvasGroup->alpha(), 1.0f);
    next->AlphaCheatButton(0.5f);
    next->AlphaCheatMenu(0.75f);
    EXPECT_FLOAT_EQ(canvas->openButtonCanvasGroup->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->cheatPanelCanvasGroup->alpha(), 0.75f);
}

TEST_F(CanvasFixture, WithoutAContentNothingIsBuilt) {
    CheatsManager::Initialize(nullptr);
    host.Step();
    EXPECT_FALSE(CheatsManager::cheatPanel);
    // Matches only the module's prefix, so the wording of the warning may change without breaking
    // the test.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Module.CheatMenu]"));
}

TEST_F(CanvasFixture, AMissingCanvasResourceBuildsNothingAndIsAskedForAgain) {
    // The asset is shared by all canvases in the process, so it is put back on the last line. An
    // ASSERT in between would return early and skip that, which is a reason to keep to EXPECT
    // here.
    ResourceAsset<CheatMenuCanvas> saved = CheatMenuCanvas::asset;
    CheatMenuCanvas::asset = ResourceAsset<CheatMenuCanvas>("Test/", "LateCanvas");
    EXPECT_EQ(CheatMenuCanvas::asset.path, "Test/LateCanvas");

    CheatsManager::Initialize(cheats);
    host.Step();
    EXPECT_FALSE(CheatsManager::cheatPanel);
    // The content stays registered even though no canvas could be built for it.
    EXPECT_EQ(CheatsManager::Content(), cheats);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Module.CheatMenu]"));

    // Registers the absent path only now, with a root that the usual canvas template fills in. The
    // lambda holds its own copy of that template, so it does not depend on this local variable.
    engine::Template late = CheatMenuTemplates::Canvas();
    host.engine().RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>(
        "Test/LateCanvas", [late](engine::GameObject& root) { late.Build(root); }));
    // The second attempt uses the same asset object, so it succeeds only if the earlier failed
    // lookup was not remembered.
    CheatsManager::Deinitialize();
    CheatsManager::Initialize(cheats);
    host.Step();
    EXPECT_TRUE(CheatsManager::cheatPanel);
    CheatMenuCanvas::asset = saved;
}

} // namespace
