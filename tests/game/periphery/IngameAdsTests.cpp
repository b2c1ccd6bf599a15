/*
 * Plays the real game into its level and checks the in-world adverts there: when the balloons
 * appear, which camera the advert service gets, and how the remote cooldown drives the video.
 * AdsInLevel sets the remote values, steps the game to the level and can enter it again with
 * another sport object. The tests then look up the placement in the scene and read its animator
 * triggers, or the calls recorded for the service. The last test needs no level and builds the
 * advert scene on a bare host.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Content/Scenes/IngameAdsContent.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/LoadLevelState.h"
#include "Scripts/IngameAds/ClickableAd.h"
#include "Scripts/IngameAds/GadsmeManager.h"
#include "Scripts/IngameAds/GadsmeStateMachineInvoker.h"
#include "Scripts/IngameAds/IngameBallonsVideo.h"
#include "Scripts/MyServices/StaticData/ResourceStaticDataService.h"
#include "e2e/GameHost.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Log.h"
#include "engine/Rendering/Camera.h"
#include "engine/TestHost.h"
#include "engine/UI/RectTransform.h"
#include "game/periphery/PeripheryTestSupport.h"
#include "sdk/Analytics/GameAnalytics.h"
#include "sdk/InGameAds/Gadsme.h"

namespace {
using periphery_test::Calls;
using Remote = std::map<std::string, std::string>;

// The real game in its level, with the remote values the analytics stand-in hands out.
class AdsInLevel {
public:
    // The body runs after the game member is constructed but before EnterLevel steps it, so the
    // values are in place when the start-up goes on.
    explicit AdsInLevel(Remote remote = {}) { sdk::GameAnalytics::Script().remoteValues = std::move(remote); }

    // Returns false if the level is not reached within the limit. The extra half second lets
    // things that start on level entry run before a test looks at them.
    bool EnterLevel() {
        if (!game.StepUntilState<LevelState>(30))
            return false;
        game.host().AdvanceSeconds(0.5);
        return true;
    }
    // Back to the level from another scene, with the sport object at `index`.
    bool ReenterLevel(int index) {
        engine::Engine& engine = game.host().engine();
        // The helper scene is registered once, so a test may re-enter the level more than once.
        if (!engine.HasScene("Elsewhere"))
            engine.RegisterScene("Elsewhere", [](engine::Scene&) {});
        // Leaving the level replaces its objects, so the placement and the invoker must be looked
        // up again after ReenterLevel.
        engine.LoadSceneNow("Elsewhere");
        // The index has to be set before the load state is entered, because the level decides by
        // it whether the balloons show.
        AllServices::Container()
            .Single<StaticDataService>()
            ->DataHolder()
            .playerSportObjectsData.currObjectIndex = index;
        game.Machine()->Enter<LoadLevelState, LoadLevelStateData>(LoadLevelStateData{false});
        return EnterLevel();
    }

    // Passing true includes inactive objects. Balloons that are switched off must still be found,
    // since the tests check that they are off.
    static IngameBallonsVideo* Ballons() { return engine::FindObjectOfType<IngameBallonsVideo>(true); }
    static GadsmeStateMachineInvoker* Invoker() {
        return engine::FindObjectOfType<GadsmeStateMachineInvoker>(true);
    }

    e2e::GameHost game;
};

TEST(IngameAdsTest, TheBallonsShowOnlyWhereInGameAdsAreAllowed) {
    AdsInLevel ads;
    ASSERT_TRUE(ads.EnterLevel());
    // The first sport objects carry no in-game adverts.
    ASSERT_NE(AdsInLevel::Ballons(), nullptr);
    EXPECT_FALSE(AdsInLevel::Ballons()->gameObject()->activeSelf());
    EXPECT_EQ(AdsInLevel::Ballons()->videoGroupAnimator->TriggerCount("Show"), 0);

    // Index 2 allows adverts, so the balloons are active and have had exactly one Show since this
    // entry.
    ASSERT_TRUE(ads.ReenterLevel(2));
    IngameBallonsVideo* ballons = AdsInLevel::Ballons();
    ASSERT_NE(ballons, nullptr);
    EXPECT_TRUE(ballons->gameObject()->activeSelf());
    EXPECT_EQ(ballons->videoGroupAnimator->TriggerCount("Show"), 1);

    // Focus stops and resumes the balloon animation.
    ads.game.host().engine().SendFocus(false);
    EXPECT_EQ(ballons->videoGroupAnimator->speed(), 0.0f);
    ads.game.host().engine().SendFocus(true);
    EXPECT_EQ(ballons->videoGroupAnimator->speed(), 1.0f);
}

TEST(IngameAdsTest, TheRemoteSwitchTurnsTheBallonsOff) {
    AdsInLevel ads(Remote{{"ab_ingame_ads", "0"}});
    ASSERT_TRUE(ads.EnterLevel());
    // Enters with a later sport object on purpose: the first one shows no balloons whatever the
    // switch says, so it could not prove anything.
    ASSERT_TRUE(ads.ReenterLevel(3));
    EXPECT_FALSE(AdsInLevel::Ballons()->gameObject()->activeSelf());
    EXPECT_EQ(AdsInLevel::Ballons()->videoGroupAnimator->TriggerCount("Show"), 0);
}

TEST(IngameAdsTest, EachLevelEntryHandsOverItsCameraAndStartsTheServiceOnce) {
    AdsInLevel ads;
    ASSERT_TRUE(ads.EnterLevel());
    EXPECT_TRUE(GadsmeManager::Instance()->isInited);
    EXPECT_EQ(sdk::Gadsme::MainCamera(), engine::Camera::main());
    ASSERT_TRUE(ads.ReenterLevel(0));
    EXPECT_EQ(sdk::Gadsme::MainCamera(), engine::Camera::main());
    // Needed beside the comparison above, which would also hold if both cameras were null.
    EXPECT_NE(sdk::Gadsme::MainCamera(), nullptr);
    // Two level entries give two camera handovers, but the service is initialised once and a
    // single manager remains.
    EXPECT_EQ(Calls("Gadsme", "SetMainCamera").size(), 2u);
    const auto inits = Calls("Gadsme", "Init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<GadsmeManager>().size(), 1u);
}

TEST(IngameAdsTest, TheCooldownComesFromTheRemoteValueAsAWholeNumber) {
    // A missing value gives the default of 120. Otherwise the whole text must be an integer, where
    // spaces around it and a plus sign are accepted. "1.5" and "soon" do not parse and 99999999999
    // does not fit an int, so these give 0 and not the default.
    const struct {
        std::optional<std::string> remote;
        int cooldown;
    } cases[] = {{std::nullopt, 120}, {"0", 0},   {"45", 45},  {" 45", 45},       {"45 ", 45},
                 {"+45", 45},         {"1.5", 0}, {"soon", 0}, {"99999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote.value_or("(none)"));
        std::map<std::string, std::string> remote;
        // The key is left out altogether when there is no value, because that is a different case
        // from a text that cannot be read.
        if (c.remote)
            remote["gadsmeCd"] = *c.remote;
        // Each case plays a game of its own, so no cooldown carries over from the one before.
        AdsInLevel ads(remote);
        ASSERT_TRUE(ads.EnterLevel());
        ASSERT_NE(AdsInLevel::Invoker(), nullptr);
        EXPECT_EQ(AdsInLevel::Invoker()->WaitTimeToShow(), c.cooldown);
    }
}

TEST(IngameAdsTest, InTheLevelTheVideoComesUpAfterTheCooldownAndATapTakesItAway) {
    AdsInLevel ads(Remote{{"gadsmeCd", "3"}});
    ASSERT_TRUE(ads.EnterLevel());
    ASSERT_TRUE(ads.ReenterLevel(2));
    GadsmeStateMachineInvoker* invoker = AdsInLevel::Invoker();
    ASSERT_NE(invoker, nullptr);
    engine::Animator* placement = invoker->BallonsVideoAnimator.get();
    // Stops at the first Show. The limit of 15 leaves room for the 3 s cooldown and for the video
    // to come up after it.
    ASSERT_TRUE(ads.game.host().StepUntil([&] { return placement->TriggerCount("Show") == 1; }, 15));
    EXPECT_TRUE(invoker->Video->enabled());
    // A real tap on the video, through the interface's event system.
    engine::TestPointer finger(ads.game.host());
    // Aims at the middle of the video's rectangle on screen, so the tap counts only if the event
    // system finds the video there.
    finger.Tap(invoker->Video->rectTransform()->GetScreenRect().center());
    EXPECT_EQ(placement->TriggerCount("Hide"), 1);
    // 2.5 s lies inside the new 3 s cooldown, so the count must stay at 1.
    ads.game.host().AdvanceSeconds(2.5);
    EXPECT_EQ(placement->TriggerCount("Show"), 1);
}

TEST(IngameAdsTest, ANegativeCooldownCountsAsNoneAndTheCycleRunsOn) {
    // Capturing starts before the game does, so that messages from the start-up are included.
    engine::LogCapture log;
    AdsInLevel ads(Remote{{"gadsmeCd", "-5"}});
    ASSERT_TRUE(ads.EnterLevel());
    ASSERT_TRUE(ads.ReenterLevel(2));
    GadsmeStateMachineInvoker* invoker = AdsInLevel::Invoker();
    ASSERT_NE(invoker, nullptr);
    // -5 is raised to 0 with a warning before it reaches the state machine. Passed on as it is, a
    // negative cooldown would fail the wait with an error and the video would not come up.
    EXPECT_EQ(invoker->WaitTimeToShow(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gadsmeCd"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // The video still comes up, and after a tap it comes up again at once.
    engine::Animator* placement = invoker->BallonsVideoAnimator.get();
    ASSERT_TRUE(ads.game.host().StepUntil([&] { return placement->TriggerCount("Show") == 1; }, 15));
    engine::TestPointer finger(ads.game.host());
    finger.Tap(invoker->Video->rectTransform()->GetScreenRect().center());
    EXPECT_EQ(placement->TriggerCount("Hide"), 1);
    EXPECT_TRUE(ads.game.host().StepUntil([&] { return placement->TriggerCount("Show") == 2; }, 15));
}

// A placement that exists before the toolkit starts, as on a device offline at start-up.
TEST(IngameAdsTest, AnOfflineStartUpRunsTheVisibilityTwice) {
    engine::TestHost host;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto data = std::make_shared<ResourceStaticDataService>();
    AllServices::Container().RegisterSingle<StaticDataService>(data);
    data->LoadStaticData();
    // Set before the scene is built, so that the placement finds a sport object that allows
    // adverts.
    data->DataHolder().playerSportObjectsData.currObjectIndex = 2;

    engine::Engine::Instance().BeginConstruction();
    Scenes::BuildIngameAds(host.engine().ActiveScene());
    engine::Engine::Instance().EndConstruction();
    IngameBallonsVideo* ballons = engine::FindObjectOfType<IngameBallonsVideo>();
    ASSERT_NE(ballons, nullptr);

    auto& kit = Ostrel::OstrelToolKit::Instance();
    kit.Initilize();
    ASSERT_TRUE(host.StepUntil([&] { return kit.IsAllSdkReady(); }, 10));
    host.Step(3);
    // Two triggers, where a normal level entry with the same index gives one. The object must stay
    // active after both runs.
    EXPECT_EQ(ballons->videoGroupAnimator->TriggerCount("Show"), 2);
    EXPECT_TRUE(ballons->gameObject()->activeSelf());
    // Reachability is set through a static call and not on this host, so it is put back for the
    // tests that follow.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
