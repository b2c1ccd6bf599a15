/*
 * Covers three things: when a purchase counts as a moment to ask for a review, how the review flow
 * falls back to the store page, and which AppsFlyer events are sent. The first group buys objects
 * in the full game and reads per-session counters from AppRating::Instance; the others run one
 * class on a bare engine host. Script() on an SDK class sets the outcome before the call under
 * test, and Calls reads back what reached the SDK. Stored preferences and the call log both
 * survive a restart, the session counters do not.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Sdks/AppRating.h"
#include "Scripts/Sdks/AppsflyerCustomEvents.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "game/level/LevelTestSupport.h"
#include "game/periphery/PeripheryTestSupport.h"
#include "sdk/Analytics/GameAnalytics.h"
#include "sdk/Review/ReviewManager.h"

namespace {
using periphery_test::Calls;

std::vector<std::string> SentAppsFlyerEvents() {
    std::vector<std::string> names;
    for (const auto& call : Calls("AppsFlyer", "SendEvent"))
        names.push_back(call["args"].value("eventName", ""));
    return names;
}

std::vector<std::string> Milestones() {
    std::vector<std::string> names;
    for (const auto& name : SentAppsFlyerEvents())
        if (name.rfind("af_level_achieved", 0) == 0)
            names.push_back(name);
    return names;
}

const std::string StorePage = "https://play.google.com/store/apps/details?id=com.ostrelgames.liftinggame";

// Buys the next sport object for free, as a completed rewarded advert does.
void BuyNext() {
    auto& sportObjects = *AllServices::Container().Single<SportObjectsService>();
    const PlayerSportObjectConfig* next = sportObjects.NextSportObject();
    // NextSportObject returns null past the last object. A failed check here ends only this
    // function, and the calling test goes on.
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(sportObjects.BuyNewSportObject(true, *next));
}

TEST_F(LevelTest, ReviewMomentsComeAtTheReviewLevelAndOnEveryLaterPurchaseOfARun) {
    AppRating* rating = AppRating::Instance();
    ASSERT_NE(rating, nullptr);
    std::vector<int> moments;
    for (int i = 0; i < 6; ++i) {
        BuyNext();
        moments.push_back(rating->reviewMomentsPerSession);
    }
    // Purchases at index 0..5: the review level 3 asks, and every purchase after it.
    EXPECT_EQ(moments, (std::vector<int>{0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(rating->openedSportItemsPerSession, 6);
    // Purchases announce no milestones.
    EXPECT_TRUE(Milestones().empty());

    // A new run past the review level asks from its second purchase on.
    game.Restart();
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    Data().playerSportObjectsData.currObjectIndex = 5;
    rating = AppRating::Instance();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->openedSportItemsPerSession, 0);
    BuyNext();
    // Index 5 is already past review level 3, yet the first purchase of a run does not ask.
    EXPECT_EQ(rating->reviewMomentsPerSession, 0);
    BuyNext();
    EXPECT_EQ(rating->reviewMomentsPerSession, 1);
}

TEST(ReviewLevelTest, TheRemoteReviewLevelIsReadAsARemoteWholeNumber) {
    const struct {
        const char* remote;
        int momentsAfterTwoPurchases; // the purchase at index 1 asks only at review level 1
    } cases[] = {{"1", 1}, {" 1", 1}, {"1 ", 1}, {"+1", 1}, {"1.0", 0}, {"one", 0}, {"1 1", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.remote + "\"");
        e2e::GameHost game;
        // Set before the host is stepped, so the value is in place when the game loads. Text that
        // is not a whole number is passed over, and the usual level 3 keeps the purchase at index
        // 1 silent.
        sdk::GameAnalytics::Script().remoteValues =
            std::map<std::string, std::string>{{"app_review_level", c.remote}};
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        BuyNext();
        BuyNext();
        ASSERT_NE(AppRating::Instance(), nullptr);
        EXPECT_EQ(AppRating::Instance()->reviewMomentsPerSession, c.momentsAfterTwoPurchases);
    }
}

TEST_F(LevelTest, ASecondReviewPromptIsRemovedAndTheFirstKeepsItsCount) {
    AppRating* first = AppRating::Instance();
    ASSERT_NE(first, nullptr);
    // One purchase gives the first prompt a count of 1, so it cannot be mistaken for a new one
    // starting at 0.
    BuyNext();
    auto* second = engine::GameObject::Create("AppRating")->AddComponent<AppRating>();
    engine::Ref<engine::GameObject> secondObject = second->gameObject();
    game.host().Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AppRating::Instance(), first);
    EXPECT_EQ(first->openedSportItemsPerSession, 1);
}

TEST_F(LevelTest, APurchaseWithoutAReviewPromptInTheScenesStillGoesThrough) {
    engine::Object::Destroy(AppRating::Instance()->gameObject());
    game.host().Step();
    EXPECT_EQ(AppRating::Instance(), nullptr);
    BuyNext();
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
}

class AppRatingTest : public ::testing::Test {
protected:
    AppRatingTest() { rating = engine::GameObject::Create("AppRating")->AddComponent<AppRating>(); }
    // Review calls are coroutines, so they progress only while the host steps; false means the
    // routine was still running when the limit of 5 ran out.
    bool Run(engine::Routine routine) {
        engine::Coroutine running = rating->StartCoroutine(std::move(routine));
        return host.StepUntil([&] { return !running.IsRunning(); }, 5);
    }
    static const std::vector<std::string>& Opened() { return engine::Engine::Instance().App().openedUrls; }

    // Members are built before the constructor body runs, so the engine exists when that body
    // creates the prompt's object.
    engine::TestHost host;
    AppRating* rating = nullptr;
};

TEST_F(AppRatingTest, LaunchingAsksForAFlowFirstAndShowsIt) {
    ASSERT_TRUE(Run(rating->LaunchReview()));
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 1);
    EXPECT_FALSE(rating->HasReviewInfo());
    EXPECT_TRUE(Opened().empty());

    ASSERT_TRUE(Run(rating->InitReview(false)));
    EXPECT_TRUE(rating->HasReviewInfo());
    ASSERT_TRUE(Run(rating->LaunchReview()));
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 2);
    // One request came from the first LaunchReview, which had no flow yet, and one from
    // InitReview; the second launch used the flow it found and asked for none.
    EXPECT_EQ(Calls("ReviewManager", "RequestReviewFlow").size(), 2u);
}

TEST_F(AppRatingTest, WithoutTheReviewServiceTheStorePageOpensOnlyWhenForced) {
    sdk::ReviewManager::Script().requestError = sdk::ReviewErrorCode::PlayStoreNotFound;
    ASSERT_TRUE(Run(rating->InitReview(false)));
    EXPECT_TRUE(Opened().empty());
    // LaunchReview has no flow to show, so it opens the store page, where InitReview(false) met
    // the same error and opened nothing.
    ASSERT_TRUE(Run(rating->LaunchReview()));
    EXPECT_EQ(Opened(), std::vector<std::string>{StorePage});
    EXPECT_TRUE(Calls("ReviewManager", "LaunchReviewFlow").empty());
}

TEST_F(AppRatingTest, AFailedLaunchOpensTheStorePageAndForgetsTheFlow) {
    sdk::ReviewManager::Script().launchError = sdk::ReviewErrorCode::ErrorLaunchingFlow;
    ASSERT_TRUE(Run(rating->LaunchReview()));
    EXPECT_EQ(Opened(), std::vector<std::string>{StorePage});
    EXPECT_FALSE(rating->HasReviewInfo());
}

TEST(AppsflyerCustomEventsTest, MilestonesAreSentOnceEachInOrderUpToTheLevel) {
    engine::TestHost host;
    AppsflyerCustomEvents::UpdateLevel(2);
    EXPECT_TRUE(SentAppsFlyerEvents().empty());

    AppsflyerCustomEvents::UpdateLevel(12);
    EXPECT_EQ(SentAppsFlyerEvents(),
              (std::vector<std::string>{"af_level_achieved3", "af_level_achieved5", "af_level_achieved10"}));
    for (const char* key : {"3_LEVELS_COMPLETED", "5_LEVELS_COMPLETED", "10_LEVELS_COMPLETED"})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("15_LEVELS_COMPLETED"));

    // The stored keys mark milestones already sent, so the same level again adds nothing.
    AppsflyerCustomEvents::UpdateLevel(12);
    EXPECT_EQ(SentAppsFlyerEvents().size(), 3u);

    // Kept across runs: a later run sends only the new ones.
    host.Restart();
    AppsflyerCustomEvents::UpdateLevel(40);
    // The log still holds the three names from before the restart; level 40 adds 15, 20, 25 and
    // 30, and nothing beyond 30.
    EXPECT_EQ(SentAppsFlyerEvents(),
              (std::vector<std::string>{"af_level_achieved3", "af_level_achieved5", "af_level_achieved10",
                                        "af_level_achieved15", "af_level_achieved20", "af_level_achieved25",
                                        "af_level_achieved30"}));
}

TEST(AppsflyerCustomEventsTest, TheVersionEventCarriesTheVersion) {
    engine::TestHost host;
    AppsflyerCustomEvents::SendVersion("1.4.2");
    const auto calls = Calls("AppsFlyer", "SendEvent");
    // Exactly one call, so sending the version brings no milestone or other event with it.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["args"]["eventName"], "af_sub1");
    EXPECT_EQ(calls[0]["args"]["values"]["af_game_version"], "1.4.2");
}

} // namespace
