/*
 * Drives the screens service through opening, fading, hiding and closing, with small recording
 * screens in place of real ones. The fixture fills the configuration, registers a template for
 * each test screen and builds a tagged UI tree before it creates the service. Each test then calls
 * the service and advances the host clock past, or partly through, the configured fades. Two kinds
 * of state are watched separately: the service's list of open screens, which changes at once, and
 * the objects themselves, which may live on until their fade ends.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/UI/Misc/ScreensHolder.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/TestHost.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// Records what the framework does to a screen.
class TestScreen : public UIScreenAnimated {
public:
    // Filled in by the template that builds the screen, so one class can stand for every id.
    ScreenID id = ScreenID::Unknown;
    int initialized = 0;
    int dataSets = 0;
    int closes = 0;
    int hides = 0;
    // Tells whether the data had already arrived when Initialize ran, an order that the counters
    // alone could not show.
    bool hadDataAtInitialize = false;

    ScreenID GetScreenID() const override { return id; }
    void Initialize() override {
        UIScreenAnimated::Initialize();
        ++initialized;
        // Looks at the stored data itself, not at dataSets, so it holds whatever the order of the
        // two hooks.
        hadDataAtInitialize = data.has_value();
    }
    void OnDataSet(const std::any&) override { ++dataSets; }
    void OnClose() override { ++closes; }
    engine::Task<> Hide() override {
        // Counted before the first wait, so a test can see that hiding has begun without advancing
        // any time.
        ++hides;
        co_await UIScreenAnimated::Hide();
    }
    // Throws std::bad_any_cast if the screen got no data or data that is not exactly an int.
    int DataAsInt() const { return std::any_cast<int>(data); }
};

// Gives null for a plain transform, and the callers use the result directly. The objects passed in
// are therefore created with a RectTransform.
engine::RectTransform* RectOf(engine::Transform* t) {
    return dynamic_cast<engine::RectTransform*>(t);
}

// Holds plain pointers to things owned elsewhere: the service by the container, the objects by the
// engine. The host is the first member, so it exists before SetUp uses the engine and is destroyed
// after the other members.
class ScreensServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        staticData = &RegisterDataServices();
        auto& config = staticData->MainGameConfig();
        // Both fades are shorter than 0.3 seconds, the wait the tests use to let either one
        // finish. They differ so that one cannot pass for the other.
        config.screenShowDuration = 0.25f;
        config.screenHideDuration = 0.2f;
        config.adBannerPlaceSize = 150;
        // MenuScreen is absent and BattleScreen names a template that carries no screen, which
        // gives the two ways for an open to fail.
        config.screensConfig.screens = {{ScreenID::InGameScreen, "Test/InGame"},
                                        {ScreenID::UpgradeScreen, "Test/Upgrade"},
                                        {ScreenID::DailyRewardsScreen, "Test/Daily"},
                                        {ScreenID::BattleScreen, "Test/NoScreen"}};
        RegisterScreen("Test/InGame", ScreenID::InGameScreen);
        RegisterScreen("Test/Upgrade", ScreenID::UpgradeScreen);
        RegisterScreen("Test/Daily", ScreenID::DailyRewardsScreen);
        engine::Engine::Instance().RegisterTemplate(
            engine::Template("Test/NoScreen", [](engine::GameObject&) {}));

        uiRoot = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        // The service finds the root and the top layer by these tags, not by the object names.
        uiRoot->SetTag(ScreensService::UIRootTag);
        uiRoot->AddComponent<engine::Canvas>();
        // This is the size the service is expected to report as its canvas size.
        RectOf(uiRoot->transform())->SetSizeDelta({1080, 1920});
        holder = engine::GameObject::CreateWith<engine::RectTransform>("Screens", uiRoot->transform());
        RectOf(holder->transform())->Stretch();
        // DailyRewardsScreen is left out on purpose, so opening it has to fall back to the root.
        holder->AddComponent<ScreensHolder>()->windowIDs = {ScreenID::InGameScreen, ScreenID::UpgradeScreen};
        engine::GameObject::CreateWith<engine::RectTransform>("Top", uiRoot->transform())
            ->SetTag(ScreensService::UITopLayerTag);

        AllServices::Container().RegisterSingle<ScreensService>(std::make_shared<ScreensService>(staticData));
        // The container keeps the service alive; this is only a shortcut to it.
        screens = AllServices::Container().Single<ScreensService>();
    }

    static void RegisterScreen(const std::string& name, ScreenID id) {
        // The id is captured by value because the template is kept and run long after this call
        // has returned.
        engine::Engine::Instance().RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>(
            name, [id](engine::GameObject& root) { root.AddComponent<TestScreen>()->id = id; }));
    }

    TestScreen* Open(ScreenID id, std::any data = {}, std::function<void()> callback = {}) {
        // A failed open returns null and the cast passes it on, so tests can check the result of
        // this helper directly.
        return dynamic_cast<TestScreen*>(screens->Open(id, std::move(data), std::move(callback)));
    }
    static float Alpha(UIScreenAnimated* screen) { return screen->canvasGroup()->alpha(); }

    engine::TestHost host;
    StaticDataService* staticData = nullptr;
    ScreensService* screens = nullptr;
    engine::GameObject* uiRoot = nullptr;
    engine::GameObject* holder = nullptr;
};
} // namespace

// The data must be in place before Initialize, since a screen may build itself from it. The
// callback has already run when Open returns, whereas the fade-in is only starting, so alpha is
// still 0.
TEST_F(ScreensServiceTest, OpenPlacesTheScreenAndHandsDataBeforeInitialising) {
    EXPECT_EQ(screens->UIRoot(), uiRoot->transform());
    EXPECT_FLOAT_EQ(screens->CanvasSize().x, 1080);
    int callbacks = 0;
    TestScreen* screen = Open(ScreenID::InGameScreen, 42, [&] { ++callbacks; });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), holder->transform());
    EXPECT_EQ(screen->initialized, 1);
    EXPECT_TRUE(screen->hadDataAtInitialize);
    EXPECT_EQ(screen->DataAsInt(), 42);
    EXPECT_EQ(callbacks, 1);
    // Banner space is left at the bottom of the holder.
    EXPECT_FLOAT_EQ(RectOf(holder->transform())->offsetMin().y, 150);
    EXPECT_FLOAT_EQ(Alpha(screen), 0);
    host.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(screen), 1);
}

// The second call finds the listed screen and only restarts its fade. The value stays 1 rather
// than 2, and neither the data hook nor Initialize runs again.
TEST_F(ScreensServiceTest, OpeningAnOpenScreenFadesItInAgainAndIgnoresDataAndCallback) {
    TestScreen* screen = Open(ScreenID::InGameScreen, 1);
    host.AdvanceSeconds(0.3);
    int callbacks = 0;
    EXPECT_EQ(Open(ScreenID::InGameScreen, 2, [&] { ++callbacks; }), screen);
    EXPECT_FLOAT_EQ(Alpha(screen), 0);
    EXPECT_EQ(screen->DataAsInt(), 1);
    EXPECT_EQ(screen->dataSets, 1);
    EXPECT_EQ(screen->initialized, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(screens->OpenedCount(), 1);
    host.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(screen), 1);
}

// An empty any counts as no data, so the hook is skipped rather than called with nothing in it.
TEST_F(ScreensServiceTest, OpenWithoutDataDoesNotCallOnDataSet) {
    TestScreen* screen = Open(ScreenID::UpgradeScreen);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->dataSets, 0);
    EXPECT_FALSE(screen->Data().has_value());
}

// The first id has no configured template, the second has one whose copy turns out to hold no
// screen. Each logs one error and returns null, and the unusable copy must not stay in the scene.
TEST_F(ScreensServiceTest, AnIdWithoutATemplateOrScreenFailsAndLeavesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(screens->Open(ScreenID::MenuScreen), nullptr);
    EXPECT_EQ(screens->Open(ScreenID::BattleScreen), nullptr);
    EXPECT_EQ(screens->OpenedCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // The copy without a screen is gone too.
    host.Step();
    EXPECT_EQ(engine::GameObject::Find("Test/NoScreen"), nullptr);
}

TEST_F(ScreensServiceTest, AnIdWithoutAHolderGoesUnderTheRootWithOneWarning) {
    engine::LogCapture log;
    TestScreen* screen = Open(ScreenID::DailyRewardsScreen);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), uiRoot->transform());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no holder for DailyRewardsScreen"));
    // Closed with the immediate flag, so the next call really opens a new screen and has to look
    // for a holder again.
    screens->Close(ScreenID::DailyRewardsScreen, true, {}, true);
    Open(ScreenID::DailyRewardsScreen);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1); // the holder found is kept
}

// The configured 150 is ignored when the data says there is no banner. The flag is cleared before
// the screen opens.
TEST_F(ScreensServiceTest, WithoutABannerHoldersKeepNoSpace) {
    staticData->DataHolder().hasBanner = false;
    Open(ScreenID::InGameScreen);
    EXPECT_FLOAT_EQ(RectOf(holder->transform())->offsetMin().y, 0);
}

// Leaving the list and being destroyed are separate moments. The second close no longer finds the
// screen, so it neither starts another fade nor keeps its callback.
TEST_F(ScreensServiceTest, CloseFadesOutThenDestroysAndASecondCloseDoesNothing) {
    TestScreen* screen = Open(ScreenID::InGameScreen);
    host.AdvanceSeconds(0.3);
    engine::Ref<TestScreen> ref(screen);
    int first = 0, second = 0;
    screens->Close(ScreenID::InGameScreen, true, [&] { ++first; });
    screens->Close(ScreenID::InGameScreen, true, [&] { ++second; });
    // Out of the list at once, still fading.
    TestScreen* found = nullptr;
    EXPECT_FALSE(screens->TryGet(ScreenID::InGameScreen, found));
    EXPECT_EQ(found, nullptr);
    // The reference turns false once its object is destroyed, so it shows here that the screen
    // outlives its place in the list.
    EXPECT_TRUE(ref);
    EXPECT_EQ(screen->hides, 1);
    // Half of the 0.2 second fade: partly transparent, still alive, and the callback not yet due.
    host.AdvanceSeconds(0.1);
    EXPECT_TRUE(ref);
    EXPECT_LT(Alpha(screen), 1);
    EXPECT_EQ(first, 0);
    host.AdvanceSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// The times are far enough apart to expose a mix-up. With the hide time used for showing, alpha
// would already be 1 at 0.9 seconds. After closing, the screen is alive at 0.4 seconds and gone at
// 0.6.
TEST_F(ScreensServiceTest, FadesTakeTheirOwnConfiguredTimes) {
    staticData->MainGameConfig().screenShowDuration = 1.0f;
    staticData->MainGameConfig().screenHideDuration = 0.5f;
    TestScreen* screen = Open(ScreenID::InGameScreen);
    host.AdvanceSeconds(0.9);
    EXPECT_GT(Alpha(screen), 0);
    EXPECT_LT(Alpha(screen), 1);
    host.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(screen), 1);
    engine::Ref<TestScreen> ref(screen);
    screens->Close(ScreenID::InGameScreen);
    host.AdvanceSeconds(0.4);
    EXPECT_TRUE(ref);
    host.AdvanceSeconds(0.2);
    EXPECT_FALSE(ref);
}

// No time is advanced between the close and the checks. The fade is skipped, but the callback
// still runs.
TEST_F(ScreensServiceTest, CloseImmediatelyDestroysInTheSameCall) {
    engine::Ref<TestScreen> ref(Open(ScreenID::InGameScreen));
    int closed = 0;
    screens->Close(
        ScreenID::InGameScreen, true, [&] { ++closed; }, true);
    EXPECT_FALSE(ref);
    EXPECT_EQ(closed, 1);
}

// The closing copy has left the list, so Open cannot revive it and builds another. When the old
// fade finishes it must remove its own copy and leave the new one alone.
TEST_F(ScreensServiceTest, ReopeningWhileFadingOutMakesANewCopy) {
    TestScreen* closing = Open(ScreenID::InGameScreen);
    screens->Close(ScreenID::InGameScreen);
    TestScreen* fresh = Open(ScreenID::InGameScreen);
    EXPECT_NE(fresh, closing);
    engine::Ref<TestScreen> freshRef(fresh);
    // Outlasts the old copy's fade-out as well as the new one's fade-in.
    host.AdvanceSeconds(0.5);
    EXPECT_TRUE(freshRef);
    EXPECT_FLOAT_EQ(Alpha(fresh), 1);
}

// The answer comes from the list of open screens. Directly after the close the upgrade screen is
// still fading, yet it no longer counts and the other one is alone again.
TEST_F(ScreensServiceTest, OnlyScreenOpenedCountsScreensBeingClosedOut) {
    Open(ScreenID::InGameScreen);
    EXPECT_TRUE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));
    Open(ScreenID::UpgradeScreen);
    EXPECT_FALSE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));
    EXPECT_FALSE(screens->IsOnlyScreenOpened(ScreenID::UpgradeScreen));
    screens->Close(ScreenID::UpgradeScreen);
    EXPECT_TRUE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));
    EXPECT_FALSE(screens->IsOnlyScreenOpened(ScreenID::UpgradeScreen));
}

// A screen that closes itself goes through OnClose and the usual fade, and it leaves the service's
// list before the fade has run.
TEST_F(ScreensServiceTest, CloseItselfRunsOnCloseThenTheFadeOut) {
    TestScreen* screen = Open(ScreenID::UpgradeScreen);
    engine::Ref<TestScreen> ref(screen);
    screen->CloseItself();
    EXPECT_EQ(screen->closes, 1);
    EXPECT_EQ(screen->hides, 1);
    EXPECT_EQ(screens->OpenedCount(), 0);
    host.AdvanceSeconds(0.3);
    EXPECT_FALSE(ref);
}

TEST_F(ScreensServiceTest, CloseAllDestroysAtOnceWithoutTheHideStep) {
    engine::Ref<TestScreen> a(Open(ScreenID::InGameScreen));
    engine::Ref<TestScreen> b(Open(ScreenID::UpgradeScreen));
    // Taken before CloseAll because the references read as empty afterwards. The counters must be
    // read before the next host step, while the destroyed objects still have their memory.
    TestScreen* aRaw = a.get();
    TestScreen* bRaw = b.get();
    screens->CloseAll();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(aRaw->hides + bRaw->hides + aRaw->closes + bRaw->closes, 0); // still readable this frame
    EXPECT_EQ(screens->OpenedCount(), 0);
    host.Step();
    // The service must remain usable: the same id opens as a new screen, initialised once, with
    // nothing left over in the list.
    TestScreen* again = Open(ScreenID::InGameScreen);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initialized, 1);
    EXPECT_TRUE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));
}

// A screen that is fading out is no longer in the open list, yet CloseAll must still reach it. Its
// pending callback is dropped, not run early or late.
TEST_F(ScreensServiceTest, CloseAllCutsShortAClosingScreenWithoutItsOnClosed) {
    TestScreen* screen = Open(ScreenID::InGameScreen);
    host.AdvanceSeconds(0.3);
    engine::Ref<TestScreen> ref(screen);
    int closed = 0;
    screens->Close(ScreenID::InGameScreen, true, [&] { ++closed; });
    host.AdvanceSeconds(0.1); // half faded out
    ASSERT_TRUE(ref);
    screens->CloseAll();
    EXPECT_FALSE(ref);
    // Well past the end of the interrupted fade, so a callback that was merely delayed would have
    // shown up by now.
    host.AdvanceSeconds(0.5);
    EXPECT_EQ(closed, 0);

    // A close that runs its course still calls back.
    Open(ScreenID::UpgradeScreen);
    screens->Close(ScreenID::UpgradeScreen, true, [&] { ++closed; });
    host.AdvanceSeconds(0.3);
    EXPECT_EQ(closed, 1);
}

// Toggling switches the object on or off and hiding fades it, and both leave it in the list. For
// an id that is not open, neither call opens anything.
TEST_F(ScreensServiceTest, ToggleAndHideTouchOnlyOpenScreens) {
    TestScreen* screen = Open(ScreenID::InGameScreen);
    host.AdvanceSeconds(0.3);
    screens->ToggleWindow(ScreenID::InGameScreen, false);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    screens->ToggleWindow(ScreenID::InGameScreen, true);
    screens->Hide(ScreenID::InGameScreen);
    host.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(screen), 0);
    EXPECT_EQ(screens->OpenedCount(), 1); // hidden, not closed
    screens->Hide(ScreenID::UpgradeScreen);
    screens->ToggleWindow(ScreenID::UpgradeScreen, true);
    EXPECT_EQ(screens->OpenedCount(), 1);
}

// The delay comes first and the condition is then asked again and again. After 6.9 seconds nothing
// has opened because of the delay, and after 36.9 only because of the condition.
TEST_F(ScreensServiceTest, OpenDelayedWaitsTheWallClockAndTheCondition) {
    bool allowed = false;
    auto task = screens->OpenDelayed(ScreenID::InGameScreen, {}, {}, 7, [&] { return allowed; });
    host.AdvanceSeconds(6.9);
    EXPECT_EQ(screens->OpenedCount(), 0);
    host.AdvanceSeconds(30);
    EXPECT_EQ(screens->OpenedCount(), 0); // a condition that stays false never opens
    allowed = true;
    // Enough time for the waiting task to ask the condition once more after it has turned true.
    host.AdvanceSeconds(0.15);
    EXPECT_TRUE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));

    auto noCondition = screens->OpenDelayed(ScreenID::UpgradeScreen, 5, {}, 0.5f);
    // The call returns before its delay is over, so the count is still that of the first screen.
    EXPECT_EQ(screens->OpenedCount(), 1);
    host.AdvanceSeconds(0.6);
    TestScreen* upgrade = nullptr;
    ASSERT_TRUE(screens->TryGet(ScreenID::UpgradeScreen, upgrade));
    EXPECT_EQ(upgrade->DataAsInt(), 5);
}

// The two rows stop the task in its two waits: 3 seconds is inside the delay of 7, and 10 is
// beyond it, where the condition is being asked.
TEST_F(ScreensServiceTest, OpenDelayedOpensNothingOnceDropped) {
    const struct {
        const char* when;
        double droppedAfter;
    } cases[] = {{"during the delay", 3}, {"while the condition says no", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Both flags are captured by reference and declared before the task, so they outlive it.
        bool allowed = false;
        bool dropped = false;
        auto task = screens->OpenDelayed(
            ScreenID::UpgradeScreen, {}, {}, 7, [&] { return allowed; }, [&] { return dropped; });
        host.AdvanceSeconds(c.droppedAfter);
        dropped = true;
        // Allowed in the same instant as dropped, so the drop has to win over a condition that now
        // says yes.
        allowed = true;
        host.AdvanceSeconds(10);
        EXPECT_EQ(screens->OpenedCount(), 0);
        // The task must end by itself once dropped, not go on waiting without opening anything.
        EXPECT_TRUE(task.IsCompleted());
    }
}
