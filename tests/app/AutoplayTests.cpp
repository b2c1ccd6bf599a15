/*
 * Runs the autoplayer against the game in a test host and checks how far it gets. Play steps
 * through a session frame by frame and returns its counts, which the tests hold against bounds or
 * against a second session.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "engine/TestHost.h"

namespace {
// Play fills this by position, so the order of the fields must match its return list; all are int,
// and a swap would still compile.
struct Session {
    int objects;
    int taps;
    int index;
    int battles;
    int boosters;
};

Session Play(double minutes, bool offline = false) {
    engine::TestHost host;
    app::CommandLine cl;
    cl.offline = offline;
    app::StartGame(host.engine(), cl);
    std::FILE* sink = std::tmpfile();
    app::Autoplay player(sink);
    // Counts 60 frames to a second, so 2 minutes are 7200 frames.
    const long frames = static_cast<long>(minutes * 3600);
    for (long i = 0; i < frames; ++i) {
        player.BeforeFrame();
        host.Step();
    }
    player.PrintSummary();
    std::fclose(sink);
    // The values are read before the host is destroyed on return.
    return {player.purchases(), player.taps(),
            AllServices::Container()
                .Single<StaticDataService>()
                ->DataHolder()
                .playerSportObjectsData.currObjectIndex,
            player.battles(), player.boostersUsed()};
}
} // namespace

TEST(AutoplayTest, TapsAtAHumanRateAndBuysSportObjects) {
    Session s = Play(2);
    // About four taps a second once the level is up.
    EXPECT_GT(s.taps, 300);
    // Four taps a second for 120 s would be 480; the bounds allow 2.5 to 5 a second.
    EXPECT_LT(s.taps, 600);
    EXPECT_GE(s.objects, 1);
    EXPECT_EQ(s.index, s.objects);
}

TEST(AutoplayTest, SameSeedPlaysTheSameSession) {
    Session a = Play(1);
    Session b = Play(1);
    EXPECT_EQ(a.taps, b.taps);
    EXPECT_EQ(a.index, b.index);
}

TEST(AutoplayTest, FightsBattlesAndUsesBoostersOnceTheyAreOffered) {
    // The battle button shows from the third sport object; boosters come with the offers.
    Session s = Play(6);
    EXPECT_GE(s.objects, 3);
    EXPECT_GE(s.battles, 1);
    EXPECT_GE(s.boosters, 1);
}

TEST(AutoplayTest, OfflineTheCoveredOffersAreDeclinedAndPlayGoesOn) {
    Session s = Play(6, true);
    EXPECT_GE(s.objects, 3);
    EXPECT_GE(s.battles, 1);
    // Offline the booster count must be exactly 0, while the goals for purchases and battles are
    // the same as online.
    EXPECT_EQ(s.boosters, 0);
}
