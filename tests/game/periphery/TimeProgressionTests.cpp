/*
 * Runs the play-minute counter on a test host and reads its results from two places: the
 * progression events captured for GameAnalytics, and the PlayerPrefs keys that hold the minute
 * number and the leftover seconds. Minutes() flattens the events into strings in sending order, so
 * one vector comparison checks their count, order and numbering together. The first three tests
 * create the tracker by hand and step the host; the last boots the whole game and expects the
 * tracker to exist once the level state is reached.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Sdks/TimeProgressionTracker.h"
#include "e2e/GameHost.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "game/periphery/PeripheryTestSupport.h"

namespace {
using periphery_test::Calls;

// "Start 1", "Complete 1", ... from the progression events sent so far.
std::vector<std::string> Minutes() {
    std::vector<std::string> out;
    for (const auto& call : Calls("GameAnalytics", "NewProgressionEvent")) {
        // An event without progression01 reads as an empty string here and is skipped.
        const auto& args = call["args"];
        if (args.value("progression01", "") == "Play_Minutes")
            out.push_back(args.value("status", "") + " " + args.value("progression02", ""));
    }
    return out;
}

TEST(TimeProgressionTrackerTest, EveryMinuteOfPlayStartsAndCompletesOnceAcrossRuns) {
    engine::TestHost host;
    TimeProgressionTracker::CreateInstance();
    host.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playedMinutesKey"), 1);
    EXPECT_EQ(Minutes(), std::vector<std::string>{"Start 1"});

    host.AdvanceSeconds(59.9);
    EXPECT_EQ(Minutes().size(), 1u);
    // 59.9 + 0.2 = 60.1 s, so the two steps sit on either side of the minute's end.
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"Start 1", "Complete 1", "Start 2"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playedMinutesKey"), 2);

    // 45 s into minute 2 the run ends; the next run finishes the minute after 15 s more.
    host.AdvanceSeconds(45);
    host.Restart();
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("savedSecondsKey"), 45.0f, 0.1f);
    TimeProgressionTracker::CreateInstance();
    host.Step();
    // A resumed minute announces its start again under the same number, which is why "Start 2"
    // appears twice in the final list.
    EXPECT_EQ(Minutes().back(), "Start 2");
    // 45 + 14.7 = 59.7 s is still short of the minute; the 0.5 s after it makes 60.2.
    host.AdvanceSeconds(14.7);
    EXPECT_EQ(Minutes().back(), "Start 2");
    host.AdvanceSeconds(0.5);
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"Start 1", "Complete 1", "Start 2", "Start 2",
                                                   "Complete 2", "Start 3"}));
}

TEST(TimeProgressionTrackerTest, ACountAtTheTopOfTheRangeStaysThere) {
    engine::TestHost host;
    const int top = std::numeric_limits<int>::max();
    const std::string minute = std::to_string(top);
    // Adding one to the largest int would overflow, so the count has to hold: the same minute
    // completes and then starts again.
    engine::PlayerPrefs::SetInt("playedMinutesKey", top);
    TimeProgressionTracker::CreateInstance();
    host.Step();
    host.AdvanceSeconds(60.2);
    EXPECT_EQ(Minutes(),
              (std::vector<std::string>{"Start " + minute, "Complete " + minute, "Start " + minute}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("playedMinutesKey"), top);
}

TEST(TimeProgressionTrackerTest, ASecondTrackerRemovesItselfAndLeavesTheCountAlone) {
    engine::TestHost host;
    TimeProgressionTracker* first = TimeProgressionTracker::CreateInstance();
    host.AdvanceSeconds(30);
    TimeProgressionTracker* second = TimeProgressionTracker::CreateInstance();
    // The object is fetched before the step, because the second component is gone after it while
    // its object lives on.
    engine::GameObject* secondObject = second->gameObject();
    host.Step();
    EXPECT_EQ(TimeProgressionTracker::Instance(), first);
    EXPECT_TRUE(secondObject->IsAlive());
    EXPECT_EQ(secondObject->GetComponent<TimeProgressionTracker>(), nullptr);
    // The one that went keeps no seconds of its own.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("savedSecondsKey"));
    EXPECT_EQ(Minutes(), std::vector<std::string>{"Start 1"});
    // 30 + 30.2 = 60.2 s on the first tracker: its seconds ran on undisturbed by the second one.
    host.AdvanceSeconds(30.2);
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"Start 1", "Complete 1", "Start 2"}));
}

TEST(TimeProgressionTrackerTest, TheGameCountsPlayMinutesFromTheLevelOn) {
    e2e::GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    ASSERT_NE(TimeProgressionTracker::Instance(), nullptr);
    game.host().AdvanceSeconds(61);
    const auto minutes = Minutes();
    ASSERT_GE(minutes.size(), 3u);
    EXPECT_EQ(minutes[0], "Start 1");
    EXPECT_EQ(minutes[1], "Complete 1");
}

} // namespace
