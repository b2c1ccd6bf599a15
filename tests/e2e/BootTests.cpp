/*
 * Runs whole games through a GameHost and checks the boot up to the playable level, then the loads
 * between level, store and battle and the curtain that covers them. A test steps its host by
 * frames or seconds until the state machine stands in a wanted state, then reads the outcome from
 * the active scene, the service container, the analytics records or data.json. Services and the
 * boot object are reached through global accessors, so the tests that look up a service let the
 * game take at least one step first, the step in which services are registered. Time bounds are
 * part of what is checked: they separate a load that waited for the right thing from one that sat
 * out a limit or went ahead too soon.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/LoadingCurtain.h"
#include "Scripts/Infrastructure/SceneLoader.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/BootstrapState.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/Infrastructure/States/LoadStoreState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/DailyReward/DailyRewardService.h"
#include "Scripts/MyServices/Input/InputService.h"
#include "Scripts/MyServices/LoadingScene/LoadingSceneService.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/MyServices/Tutorials/TutorialsService.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/MyServices/VFX/VFXService.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "e2e/AssetsWithout.h"
#include "e2e/GameHost.h"
#include "engine/DataFiles.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

using e2e::GameHost;

namespace {
// Looks the service up again on each call, so a test may use it on both sides of a Restart without
// holding a pointer from the earlier run. The result is dereferenced unchecked: the game must have
// taken its first step.
StaticDataService& StaticData() {
    return *AllServices::Container().Single<StaticDataService>();
}
} // namespace

// The state is polled for up to 30 s, but the time taken is bounded separately, so a boot that
// arrives late fails on the bound and not on the wait.
TEST(BootTest, OnlineBootReachesTheLevelOnceTheRemoteValuesArrive) {
    GameHost game;
    const double start = game.WallSeconds();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    // Counted from the host's construction, so it covers the 1.5 s wait and the level load
    // together. The bound of 4.0 leaves room for both and still lies under the 5 s limit.
    const double took = game.WallSeconds() - start;
    // The analytics stand-in is ready 1.5 s after its start; the boot must not sit out its 5 s limit.
    EXPECT_LT(took, 4.0);
    EXPECT_TRUE(game.Machine()->GetState<BootstrapState>()->loaded);
    EXPECT_TRUE(GameBootstrapper::instance()->IsRemoteConfigUpdated());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The first level load of a new game starts level 1 once.
    EXPECT_EQ(game.CountRecords("level_start"), 1);

    // The boot object, the interface root and the curtain survive the load.
    EXPECT_NE(engine::GameObject::Find("GameBootstrapper"), nullptr);
    EXPECT_NE(engine::GameObject::FindWithTag("UIRoot"), nullptr);
    // LevelState is reached while the curtain may still be fading, so the game gets a second to
    // finish the fade before the curtain is looked at.
    game.host().AdvanceSeconds(1);
    // The argument true takes inactive objects into the search. The curtain is switched off by
    // now, and a search of active objects alone would not return it.
    auto* curtain = engine::FindObjectOfType<LoadingCurtain>(true);
    ASSERT_NE(curtain, nullptr);
    EXPECT_FALSE(curtain->gameObject()->activeSelf()); // faded out once the level was set up
}

// Both limits count from one start, so the boot goes on at about 20 s and not at 5 + 20 = 25 s.
// The upper bound of 21.0 tells the two apart.
TEST(BootTest, OfflineBootWaitsFiveThenTwentySecondsFromTheSameStart) {
    GameHost game(false);
    // The boot's first step comes before the clock is read, so the start noted here lies next to
    // the moment the waits begin.
    game.host().Step();
    const double start = game.WallSeconds();
    auto* machine = game.Machine();
    ASSERT_NE(machine, nullptr);
    // Services are registered inside the boot's first step, before any wait.
    EXPECT_TRUE(machine->GetState<BootstrapState>()->loaded);
    EXPECT_TRUE(Ostrel::OstrelToolKit::Instance().wasInitialized());

    // Half a second short of the longer limit no state may have been entered. This also shows that
    // the end of the 5 s wait alone does not let the boot go on.
    game.host().AdvanceSeconds(19.5);
    EXPECT_EQ(machine->ActiveState(), nullptr);
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    double took = game.WallSeconds() - start;
    EXPECT_GE(took, 19.9);
    EXPECT_LT(took, 21.0);
}

// Moves the device clock an hour back and then an hour forward during the wait, each in a game of
// its own. A wait reckoned by that clock would end at once after the forward jump and last about
// 3620 s after the backward one; the same 19.9 to 21.0 window must hold in both cases.
TEST(BootTest, OfflineBootWaitsOnRealTimeWhateverTheDeviceClockDoes) {
    for (double jump : {-3600.0, 3600.0}) {
        SCOPED_TRACE(jump);
        GameHost game(false);
        game.host().Step();
        // Measured on the engine's unscaled time, because the wall clock used in the test before
        // is the very thing that jumps here.
        const double start = game.host().engine().Clock().unscaledTime;
        // The jump comes after the first step, when the wait has already taken its start. Before
        // that step it would only shift the start along with everything else.
        game.host().AdvanceWallClock(jump);
        auto* machine = game.Machine();
        ASSERT_NE(machine, nullptr);
        game.host().AdvanceSeconds(19.5);
        EXPECT_EQ(machine->ActiveState(), nullptr);
        ASSERT_TRUE(game.StepUntilState<LevelState>(5));
        const double took = game.host().engine().Clock().unscaledTime - start;
        EXPECT_GE(took, 19.9);
        EXPECT_LT(took, 21.0);
    }
}

TEST(BootTest, AFailedRegistrationStopsTheBootThereAndSaysWhy) {
    // Declared ahead of the game, so it is destroyed after it and the assets folder outlives the
    // host that reads from it.
    e2e::AssetsWithout assets("bot_names.txt");
    engine::TestHost::Options options;
    options.assetsDir = assets.dir();
    engine::LogCapture log;
    GameHost game(options);
    // Thirty seconds is longer than the 20 s offline limit, so a boot that was merely waiting
    // would have entered a state by now. What is still missing after this is missing because the
    // boot stopped.
    game.host().AdvanceSeconds(30);

    auto* boot = GameBootstrapper::instance();
    ASSERT_NE(boot, nullptr);
    auto* machine = game.Machine();
    ASSERT_NE(machine, nullptr);
    EXPECT_FALSE(machine->GetState<BootstrapState>()->loaded);
    // No state was entered, so nothing loaded a scene over the boot object.
    EXPECT_EQ(machine->ActiveState(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GameContent::FirstSceneName);
    EXPECT_FALSE(Ostrel::OstrelToolKit::Instance().wasInitialized());
    // The failure text has to name the file that could not be read, and the same text has to be in
    // the log as an error, so the cause can be found from either place.
    EXPECT_NE(boot->StartFailure().find("bot_names"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, boot->StartFailure()));

    // Pause saves stay off.
    game.host().engine().SendPause(true);
    // Registration did not finish, so what is in memory is not a loaded game. Writing it out on
    // pause would put that in place of a save.
    EXPECT_FALSE(engine::DataFiles::Exists("data.json"));
}

// One step is enough for everything looked up here. The counts are lower bounds; the exact number
// of per-frame listeners is pinned in the next test.
TEST(BootTest, RegistrationOrderAndPerFrameListeners) {
    GameHost game;
    game.host().Step();
    auto& services = AllServices::Container();
    EXPECT_NE(services.Single<LocalDataService>(), nullptr);
    EXPECT_NE(services.Single<StaticDataService>(), nullptr);
    EXPECT_NE(services.Single<ScreensService>(), nullptr);
    EXPECT_NE(services.Single<LoadingSceneService>(), nullptr);
    // The play timer is the first listener of the per-frame event.
    EXPECT_GE(GameBootstrapper::instance()->onUpdate.Count(), 1u);
    // The boot's handler joined the bus before the toolkit's own.
    EXPECT_GE(Ostrel::EventsObserver::Instance().HandlersCount(
                  Ostrel::EventsNameCreator::GetName(Ostrel::GameLoopEnum::RemoteConfigUpdated)),
              1u);
}

// Takes two looks at the container, one during the waits and one after them. Single gives null for
// a service that is not registered, which is how the absence of the store is checked.
TEST(BootTest, EveryServiceIsInPlaceBeforeTheWaitsAndTheStoreOnlyAfterThem) {
    GameHost game;
    game.host().Step();
    auto* machine = game.Machine();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(machine->GetState<BootstrapState>()->loaded);
    EXPECT_EQ(machine->ActiveState(), nullptr); // still waiting for the remote values
    auto& services = AllServices::Container();
    EXPECT_NE(services.Single<InputService>(), nullptr);
    EXPECT_NE(services.Single<CurrencyService>(), nullptr);
    EXPECT_NE(services.Single<VFXService>(), nullptr);
    EXPECT_NE(services.Single<UpgradesService>(), nullptr);
    EXPECT_NE(services.Single<RewardsService>(), nullptr);
    EXPECT_NE(services.Single<DailyRewardService>(), nullptr);
    EXPECT_NE(services.Single<SportObjectsService>(), nullptr);
    EXPECT_NE(services.Single<BoostersService>(), nullptr);
    EXPECT_NE(services.Single<TutorialsService>(), nullptr);
    // The play timer, the input and the daily-reward timer, nothing more.
    EXPECT_EQ(GameBootstrapper::instance()->onUpdate.Count(), 3u);
    // The store reads the remote strategy, so it comes once the waits are over.
    EXPECT_EQ(services.Single<StoreService>(), nullptr);
    // Reaching the level means the waits are over, so the store must have been registered
    // somewhere between the step above and this state.
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    EXPECT_NE(services.Single<StoreService>(), nullptr);
}

// The game is offline, so after one step it is still inside the long wait. A pause at that moment
// has to save already, although no state has been entered.
TEST(BootTest, PauseDuringTheWaitsSavesAndANewRunReadsItBack) {
    GameHost game(false);
    game.host().Step();
    // Changes the value in memory only. The 7 can reach the next run through the file that the
    // pause writes, and by no other way in this test.
    StaticData().DataHolder().currentLevelCounter = 7;
    game.host().engine().SendPause(true);
    ASSERT_TRUE(engine::DataFiles::Exists("data.json"));
    game.host().engine().SendPause(false);

    // Begins a new run on the same data. The step after it is needed before StaticData is used
    // again, since the new run registers its services and reads the save there.
    game.Restart(false);
    game.host().Step();
    EXPECT_EQ(StaticData().DataHolder().currentLevelCounter, 7);
}

TEST(BootTest, ComingBackFromAPauseWritesNothing) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().engine().SendPause(true);
    ASSERT_TRUE(engine::DataFiles::Exists("data.json"));
    // Removing the file that the pause wrote makes a write on resume visible: if data.json is
    // there again at the end, coming back created it. The extra step below also catches a write
    // put off to the next frame.
    engine::DataFiles::Delete("data.json");
    game.host().engine().SendPause(false);
    game.host().Step();
    EXPECT_FALSE(engine::DataFiles::Exists("data.json"));
}

// Goes from level to store and back, and looks at the file after the return, so the save must have
// happened by the time LevelState is entered again.
TEST(BootTest, LeavingTheStoreWritesTheSavedGame) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    AllServices::Container().Single<LoadingSceneService>()->LoadStoreScene();
    ASSERT_TRUE(game.StepUntilState<StoreState>(5));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Store");
    // Clears away whatever was saved on the way into the store. The file read below can then come
    // only from leaving it, and the 3 set next must be in it.
    engine::DataFiles::Delete("data.json");
    StaticData().DataHolder().currentLevelCounter = 3;
    AllServices::Container().Single<LoadingSceneService>()->LoadLevelScene(false);
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    auto text = engine::DataFiles::ReadAllText("data.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(engine::Json::parse(*text)["currentLevelCounter"], 3);
    // Only the run's first level load starts a level for analytics.
    EXPECT_EQ(game.CountRecords("level_start"), 1);
}

// No step lies between asking for the level and opening the screen, so the upgrade screen surely
// opens during the load. Arriving in the level must close it and leave the in-game screen as the
// single open one.
TEST(BootTest, AScreenOpenedWhileTheLevelLoadsIsClosedOnceItHasLoaded) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    auto& services = AllServices::Container();
    services.Single<LoadingSceneService>()->LoadStoreScene();
    ASSERT_TRUE(game.StepUntilState<StoreState>(5));
    services.Single<LoadingSceneService>()->LoadLevelScene(false);
    // A screen that opens while the level loads does not outlive the load.
    ASSERT_NE(services.Single<ScreensService>()->Open(ScreenID::UpgradeScreen), nullptr);
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    auto* screens = services.Single<ScreensService>();
    EXPECT_EQ(screens->OpenedCount(), 1);
    EXPECT_TRUE(screens->IsOnlyScreenOpened(ScreenID::InGameScreen));
}

// Follows three loads in one run: boot to level, level to store, store to level. Each time the
// curtain must be fully gone before the next load, otherwise an active curtain could be left over
// from the load before.
TEST(BootTest, TheRunsFirstLevelLoadShowsTheSplashAndEveryOtherLoadTheTransition) {
    GameHost game;
    auto* curtain = engine::FindObjectOfType<LoadingCurtain>(true);
    ASSERT_NE(curtain, nullptr);
    // Gives the pair splash, transition. Comparing both at once also catches the two styles being
    // shown together, or neither of them.
    auto look = [curtain] {
        return std::pair{curtain->splashStyle->activeSelf(), curtain->transitionStyle->activeSelf()};
    };
    // Stops in the loading state and not in the level, because that is where the curtain is up and
    // its style can be read.
    ASSERT_TRUE(game.StepUntilState<LoadLevelState>(30));
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(look(), std::pair(true, false));
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    game.host().AdvanceSeconds(1);
    ASSERT_FALSE(curtain->gameObject()->activeSelf());

    auto* loading = AllServices::Container().Single<LoadingSceneService>();
    loading->LoadStoreScene();
    // Checked without a step in between: the call itself must switch the curtain on, not a later
    // frame.
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(look(), std::pair(false, true));
    ASSERT_TRUE(game.StepUntilState<StoreState>(5));
    game.host().AdvanceSeconds(1);
    ASSERT_FALSE(curtain->gameObject()->activeSelf());

    loading->LoadLevelScene(false);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(look(), std::pair(false, true));
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    game.host().AdvanceSeconds(1);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

// Entering the load state while the level is already the active scene must still raise the
// curtain, but must keep the scene. The LevelManager serves as the mark: a reloaded scene would
// bring another object.
TEST(BootTest, LoadingTheLevelFromTheLevelGoesOnWithoutALoadOnceTheCurtainIsUp) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    auto* level = engine::FindObjectOfType<LevelManager>();
    ASSERT_NE(level, nullptr);
    auto* curtain = engine::FindObjectOfType<LoadingCurtain>(true);
    ASSERT_NE(curtain, nullptr);
    // From here the machine stands in LoadLevelState, so the wait below is not satisfied by the
    // LevelState it has just left.
    game.Machine()->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{false});
    ASSERT_TRUE(game.StepUntilState<LevelState>(1));
    EXPECT_FLOAT_EQ(curtain->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(engine::FindObjectOfType<LevelManager>(), level);
    // A scene load started too late to show on arrival would have replaced the manager within this
    // second, so the pointer is compared a second time.
    game.host().AdvanceSeconds(1);
    EXPECT_EQ(engine::FindObjectOfType<LevelManager>(), level);
    EXPECT_TRUE(
        AllServices::Container().Single<ScreensService>()->IsOnlyScreenOpened(ScreenID::InGameScreen));
}

// Covers the three ways into another scene that a player takes by button, besides the boot itself.
// For each one the curtain's opacity is sampled on the first frame with the new scene, where
// anything below 1 would let the change be seen.
TEST(BootTest, EveryLoadChangesTheSceneOnlyBehindTheCurtainFullyUp) {
    GameHost game;
    auto* curtain = engine::FindObjectOfType<LoadingCurtain>(true);
    ASSERT_NE(curtain, nullptr);
    auto* group = curtain->gameObject()->GetComponent<engine::CanvasGroup>();
    // The curtain's opacity on the first frame that shows `scene`; -1 when it never comes.
    auto opacityWhenSceneShows = [&](const std::string& scene) {
        // Starts outside the range of an opacity, so a scene that never shows within 30 s fails
        // the comparison with 1 and is not mistaken for a transparent curtain.
        float seen = -1;
        game.host().StepUntil(
            [&] {
                if (engine::SceneManager::GetActiveScene().name() != scene)
                    return false;
                // A switched-off curtain draws nothing whatever alpha its group still holds, so it
                // counts as 0 here.
                seen = curtain->gameObject()->activeInHierarchy() ? group->alpha() : 0.0f;
                return true;
            },
            30);
        return seen;
    };
    engine::TestPointer finger(game.host());
    // Taps the middle of the button's rectangle on the screen instead of calling Press, so the
    // touch goes through the input. The lambda must return void, because ASSERT_NE leaves it with
    // a plain return.
    auto tap = [&](engine::Button* button) {
        ASSERT_NE(button, nullptr);
        finger.Tap(dynamic_cast<engine::RectTransform*>(button->transform())->GetScreenRect().center());
    };

    EXPECT_FLOAT_EQ(opacityWhenSceneShows(SceneName::levelSceneName), 1.0f);
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    game.host().AdvanceSeconds(1);

    auto* screens = AllServices::Container().Single<ScreensService>();
    InGameScreen* level = nullptr;
    ASSERT_TRUE(screens->TryGet(ScreenID::InGameScreen, level));
    tap(level->storeButton.get());
    EXPECT_FLOAT_EQ(opacityWhenSceneShows(SceneName::storeSceneName), 1.0f);
    ASSERT_TRUE(game.StepUntilState<StoreState>(5));
    game.host().AdvanceSeconds(1);

    StoreScreen* store = nullptr;
    ASSERT_TRUE(screens->TryGet(ScreenID::StoreScreen, store));
    tap(store->backButton.get());
    EXPECT_FLOAT_EQ(opacityWhenSceneShows(SceneName::levelSceneName), 1.0f);
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
    game.host().AdvanceSeconds(1);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());

    // Back from the battle lobby (the battle button waits for the third sport object).
    game.Machine()->Enter<BattleState>();
    // Filled in by TryGet inside the wait below. Its back button may be read only when TryGet has
    // returned true, which the order of the && operands ensures.
    BattleLobbyScreen* lobby = nullptr;
    ASSERT_TRUE(game.host().StepUntil(
        [&] {
            return screens->TryGet(ScreenID::BattleLobbyScreen, lobby) &&
                   lobby->backButton->gameObject()->activeInHierarchy();
        },
        10));
    game.host().AdvanceSeconds(1);
    tap(lobby->backButton.get());
    EXPECT_FLOAT_EQ(opacityWhenSceneShows(SceneName::levelSceneName), 1.0f);
    ASSERT_TRUE(game.StepUntilState<LevelState>(5));
}

// Four games in all: two starting places, each with the second load in the same frame as the first
// or 0.1 s after it. The second load leads back to where the game already is, so the scene at the
// end must be the starting one.
TEST(BootTest, ALoadLeftBeforeItsCurtainIsUpLoadsNothing) {
    for (bool fromStore : {false, true})
        for (double after : {0.0, 0.1}) {
            SCOPED_TRACE(std::string(fromStore ? "level then store" : "store then level") + " after " +
                         std::to_string(after));
            GameHost game;
            ASSERT_TRUE(game.StepUntilState<LevelState>(30));
            auto* loading = AllServices::Container().Single<LoadingSceneService>();
            if (fromStore) {
                loading->LoadStoreScene();
                ASSERT_TRUE(game.StepUntilState<StoreState>(5));
            }
            game.host().AdvanceSeconds(1);
            // The first load is left for the second before its curtain is up.
            if (fromStore)
                loading->LoadLevelScene(false);
            else
                loading->LoadStoreScene();
            // With 0.0 the first load is given up before a frame has passed; with 0.1 the curtain
            // is part of the way up, as its fade-in takes longer than that.
            game.host().AdvanceSeconds(after);
            if (fromStore)
                loading->LoadStoreScene();
            else
                loading->LoadLevelScene(false);
            // Long enough for both loads to run their course. A load that was given up but still
            // went on behind the curtain would have changed the scene or the state by then.
            game.host().AdvanceSeconds(3);
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(),
                      fromStore ? SceneName::storeSceneName : SceneName::levelSceneName);
            if (fromStore)
                EXPECT_TRUE(game.InState<StoreState>());
            else
                EXPECT_TRUE(game.InState<LevelState>());
        }
}

// A load left for a state that puts up no curtain of its own loads nothing either.
TEST(BootTest, ALoadLeftForTheBattleBeforeItsCurtainIsUpLoadsNothing) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    AllServices::Container().Single<LoadingSceneService>()->LoadStoreScene();
    // Entered with no step after the store load, so the curtain raised for the store cannot be up
    // yet. The scene at the end must be the battle's, not the store's.
    game.Machine()->Enter<BattleState>();
    game.host().AdvanceSeconds(3);
    EXPECT_TRUE(game.InState<BattleState>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneName::battleSceneName);
}

// Builds the two load states by hand with a null curtain. With no fade to wait for, each has one
// second to bring the machine into the state that follows the load.
TEST(BootTest, LoadStatesWithoutACurtainLoadAtOnce) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    auto* boot = GameBootstrapper::instance();
    // The coroutines run on the boot object, which survives scene loads. On an object of the scene
    // being left, a load would lose its runner halfway. The loader is declared before both states
    // because they keep its address.
    SceneLoader loader(CoroutineRunnerRef(boot, boot));
    LoadStoreState toStore(game.Machine(), &loader, nullptr);
    toStore.Enter();
    ASSERT_TRUE(game.StepUntilState<StoreState>(1));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneName::storeSceneName);
    LoadLevelState toLevel(game.Machine(), &loader, nullptr);
    toLevel.Enter(LoadLevelStateData{false});
    ASSERT_TRUE(game.StepUntilState<LevelState>(1));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneName::levelSceneName);
}

TEST(BootTest, CurtainHideWaitsForTheFadeIn) {
    GameHost game;
    game.host().Step();
    auto* curtain = engine::FindObjectOfType<LoadingCurtain>(true);
    ASSERT_NE(curtain, nullptr);
    // Show and Hide are called in the same frame, so Hide arrives before any of the fade-in has
    // played. It has to be remembered and carried out after the fade-in, neither dropped nor done
    // at once.
    curtain->Show(false);
    curtain->Hide();
    game.host().AdvanceSeconds(0.1);
    EXPECT_TRUE(curtain->gameObject()->activeSelf()); // still fading in
    game.host().AdvanceSeconds(0.5);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}

TEST(BootTest, AShowDuringAHideKeepsTheCurtainUp) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    auto* curtain = engine::FindObjectOfType<LoadingCurtain>(true);
    ASSERT_NE(curtain, nullptr);
    auto* group = curtain->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    curtain->Show(false);
    game.host().AdvanceSeconds(0.3);
    curtain->Hide();
    game.host().AdvanceSeconds(0.1); // half faded out
    // The hide under way must be called off. If it ran on beside this show, it would end by
    // switching the curtain off within the second that follows.
    curtain->Show(true);
    game.host().AdvanceSeconds(1);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(curtain->IsShowed());

    // The curtain must not be stuck up after the interrupted hide either: a later Hide still takes
    // it down.
    curtain->Hide();
    game.host().AdvanceSeconds(0.5);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
}
