/*
 * Runs a character, and in some tests a bot beside it, through taps, automatic lifts and height
 * resets on a host that is stepped by hand, then compares height, mass, saved data, tap speed and
 * animator values with the configuration. Saved values such as lastHeight are written before the
 * spawn, because the character takes its starting height from them. Manual taps go in through
 * Lift, and the result is read after StepUntil or AdvanceSeconds has let the simulated time pass.
 * Loops over cases share one fixture, so they destroy their characters and step the host once
 * before the next spawn, while mass and other saved data carry over unless a case sets them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "engine/UI/Image.h"
#include "game/player/PlayerTestSupport.h"

namespace {

// Counts the lifts and shrinks that start on a character.
struct LiftCounter {
    // Starts that happened before the counter was built are not seen, so build it at the point
    // where counting should begin. The handler captures this, so the counter has to stay where it
    // was constructed.
    explicit LiftCounter(PlayerController* player) {
        connection = HeightOfPlayer(player).oneTimeHeightAdded().Connect([this] { ++started; });
    }
    // Single gives null for a type nobody registered, so the character needs its height module
    // before this dereference.
    static AbstractPlayerHeight& HeightOfPlayer(PlayerController* p) {
        return *p->Modules().Single<AbstractPlayerHeight>();
    }
    int started = 0;
    engine::ScopedConnection connection;
};

} // namespace

using LiftingLoopTest = PlayerFixture;

// Taps queue up behind the running lift, and the queue plays out without a gap.
TEST_F(LiftingLoopTest, FourFastTapsRunThreeLiftsBackToBack) {
    // The limit includes the lift in progress. With 3, the first tap starts a lift and still
    // counts as left, two more wait behind it, and the fourth finds the queue full.
    Players().addingHeightQueueMaxSize = 3;
    // The long delay keeps automatic lifts out of the count once a manual lift has restarted the
    // wait. Without a tap, the first automatic lift still comes within seconds of the spawn, as
    // the next test relies on.
    Players().autoLiftDelay = 1000;
    auto* player = SpawnLocal();
    LiftCounter lifts(player);
    for (int i = 0; i < 4; ++i)
        player->Lift(false);
    EXPECT_EQ(HeightOf(player).ManualLiftsLeft(), 3); // the fourth is dropped
    EXPECT_TRUE(HeightOf(player).IsScaling());

    // This wait also proves the lifts are joined: if IsScaling dropped to false between two of
    // them, it would end early and fewer than three starts would be counted.
    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 10));
    EXPECT_EQ(lifts.started, 3);
    EXPECT_EQ(HeightOf(player).ManualLiftsLeft(), 0);
    EXPECT_FLOAT_EQ(Mass(), 3 * Players().playerItemConfigs[0].massIncome);
    EXPECT_EQ(data->DataHolder().playerSportObjectsData.afterResetLifts, 3);
}

TEST_F(LiftingLoopTest, TapsDuringAnAutomaticLift) {
    // One tap is taken by the running automatic lift; two ask for one lift after it.
    const struct {
        // The total works out as the larger of 1 and the number of taps, since the automatic lift
        // stands for the first tap. Three taps during it therefore give two further lifts, three
        // in all.
        int taps;
        int lifts;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        Players().autoLiftDelay = 1000;
        auto* player = SpawnLocal();
        // Mass stays in the save from one case to the next, so the income is measured as a
        // difference.
        const float massBefore = Mass();
        LiftCounter lifts(player);
        ASSERT_TRUE(host.StepUntil([&] { return lifts.started == 1; }, 5)); // the first automatic lift
        for (int i = 0; i < c.taps; ++i)
            player->Lift(false);
        // Taps during a lift must not start another at once; the queued ones wait until it ends.
        EXPECT_EQ(lifts.started, 1);
        ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 10));
        // Half a second more gives a surplus lift time to show up in the count.
        host.AdvanceSeconds(0.5);
        EXPECT_EQ(lifts.started, c.lifts);
        EXPECT_FLOAT_EQ(Mass() - massBefore, c.lifts * Players().playerItemConfigs[0].massIncome);
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
}

TEST_F(LiftingLoopTest, FirstAutomaticLiftComesNoEarlierThanTwoSeconds) {
    // A delay of zero would allow a lift right after the spawn, which leaves the fixed two-second
    // wait as the thing being measured.
    Players().autoLiftDelay = 0;
    const float built = Now();
    auto* player = SpawnLocal();
    float firstLift = -1;
    auto connection = HeightOf(player).oneTimeHeightAdded().Connect([&] {
        // With no delay further lifts follow soon, so the time is kept for the first start alone.
        if (firstLift < 0)
            firstLift = Now();
    });
    ASSERT_TRUE(host.StepUntil([&] { return firstLift >= 0; }, 5));
    EXPECT_GE(firstLift - built, 2.0f);
    EXPECT_LT(firstLift - built, 2.1f);
    // The handler writes to a local of this test, while the character and host outlive the test
    // body, so it has to be cut off here.
    connection.Disconnect();
}

TEST_F(LiftingLoopTest, ResetWhileLiftingPaysNothingAndShrinksInOneSecond) {
    Players().autoLiftDelay = 1000;
    data->DataHolder().lastHeight = 20;
    auto* player = SpawnLocal();
    auto& height = HeightOf(player);
    player->Lift(false);
    // Three frames put the reset in the middle of the lift, which is the case under test.
    host.Step(3);
    ASSERT_TRUE(height.IsScaling());

    height.ResetHeight();
    EXPECT_TRUE(height.IsResetting());
    EXPECT_TRUE(data->DataHolder().hasHighScore);
    // A lower bound, because those three frames may already have added a little to the saved 20.
    EXPECT_GE(height.LastMaxHeight(), 20.0f);
    // A tap during the shrink is counted, then taken off without a lift.
    host.Step(10);
    // Built after the shrink has begun, since the shrink raises the same signal and would
    // otherwise be counted as one start.
    LiftCounter lifts(player);
    player->Lift(false);
    EXPECT_EQ(height.ManualLiftsLeft(), 1);

    // The shrink takes one second and has already run for ten frames, so 1.1 s takes it past its
    // end.
    host.AdvanceSeconds(1.1);
    EXPECT_FALSE(height.IsResetting());
    EXPECT_FALSE(height.IsScaling());
    EXPECT_NEAR(height.CurrentHeight(), Players().startHeight, 1e-4f);
    // The interrupted lift pays no mass, yet afterResetLifts ends at 1 below.
    EXPECT_FLOAT_EQ(Mass(), 0);
    EXPECT_EQ(height.ManualLiftsLeft(), 0);
    EXPECT_EQ(lifts.started, 0);
    EXPECT_EQ(data->DataHolder().playerSportObjectsData.afterResetLifts, 1);
    EXPECT_NEAR(data->DataHolder().lastHeight, Players().startHeight, 1e-4f);
}

TEST_F(LiftingLoopTest, ASaleKeepsTheBestHeightAndTheFirstSaleTakesTheHeightItself) {
    Players().autoLiftDelay = 1000;
    const struct {
        // Without a high score the saved best of 10 is ignored, so a sale at 5 records 5. With
        // one, the larger value wins: a sale at 5 keeps 10, and a sale at 20 records 20.
        bool hasHighScore;
        float height;
        float best;
    } cases[] = {{false, 5, 5}, {false, 20, 20}, {true, 5, 10}, {true, 20, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        data->DataHolder().hasHighScore = c.hasHighScore;
        data->DataHolder().lastMaxHeight = 10;
        data->DataHolder().lastHeight = c.height;
        auto* player = SpawnLocal();
        HeightOf(player).ResetHeight();
        EXPECT_FLOAT_EQ(HeightOf(player).LastMaxHeight(), c.best);
        EXPECT_FLOAT_EQ(data->DataHolder().lastMaxHeight, c.best);
        EXPECT_TRUE(data->DataHolder().hasHighScore);
        // The best-height marker stands just above the best height.
        engine::Transform* marker = player->PlayerReferences()->playerCanvas->highScoreObj.get();
        // For a best of 20 the marker belongs at 22.2, and for 10 at 11.1.
        EXPECT_NEAR(marker->position().y, c.best * 1.11f, 1e-3f);
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
}

// Mass per lift is a fixed income times the two modifiers, while the height gained shrinks or
// grows along a curve over the lifts since the reset. The cases vary both sides so that neither
// can leak into the other.
TEST_F(LiftingLoopTest, MassFollowsTheLiftNotTheGainCurve) {
    const struct {
        float massModifier;
        float plankModifier;
        int afterResetLifts;
    } cases[] = {{1, 1, 0}, {2.5f, 1, 30}, {1, 3, 59}, {4, 3, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterResetLifts);
        Players().autoLiftDelay = 1000;
        // Entry 2 shows that the income follows the current object; the other tests read entry 0.
        data->DataHolder().playerSportObjectsData.currObjectIndex = 2;
        data->DataHolder().playerSportObjectsData.afterResetLifts = c.afterResetLifts;
        GlobalVariables::massModifier() = c.massModifier;
        const float plank = c.plankModifier;
        ConvertHelper::SetPlankMassModifierSource([plank](const PlayerController*) { return plank; });
        // Emptying the mass lets the result be compared directly, without a value from before the
        // lift.
        currency->ResetCurrencyAmount(CurrencyID::Mass);
        auto* player = SpawnLocal();
        const float before = HeightOf(player).CurrentHeight();
        const float amount = player->GetHeightIncreaseAmount();
        player->Lift(false);
        ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 5));

        const float massIncome = Players().playerItemConfigs[2].massIncome;
        // The modifiers multiply: the last case pays 4 * 3 = 12 times the plain income.
        EXPECT_NEAR(Mass(), massIncome * c.massModifier * c.plankModifier, 1e-3f);
        // The curve is read at the lift count from before this lift, so the first lift after a
        // reset uses position 0. The casts matter: integer division would throw the fraction away.
        const float curve = Players().heightGainCurve.Evaluate(static_cast<float>(c.afterResetLifts) /
                                                               static_cast<float>(Players().heightGainLifts));
        EXPECT_NEAR(HeightOf(player).CurrentHeight() - before, curve * amount, 1e-4f);
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
    // The source belongs to ConvertHelper and not to the fixture, so it is cleared here to keep
    // the last case's factor of 3 out of later tests.
    ConvertHelper::SetPlankMassModifierSource(nullptr);
}

TEST_F(LiftingLoopTest, ShadowShowsOnlyBelowOneHundred) {
    const struct {
        float height;
        bool shadow;
    } cases[] = {{1.4f, true}, {99.9f, true}, {100, false}, {250, false}};
    // The limit is strict: 99.9 shows the shadow and exactly 100 hides it. No frame is stepped
    // before the check, so building the character already has to set it.
    for (const auto& c : cases) {
        data->DataHolder().lastHeight = c.height;
        auto* player = SpawnLocal();
        EXPECT_EQ(player->PlayerReferences()->shadow->activeSelf(), c.shadow) << c.height;
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }

    // A lift that crosses 100 hides it; the shrink after a sale brings it back.
    Players().autoLiftDelay = 1000;
    // Starting 0.01 below the limit lets a single lift cross it, provided the lift adds at least
    // that much.
    data->DataHolder().lastHeight = 99.99f;
    auto* player = SpawnLocal();
    player->Lift(false);
    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 5));
    EXPECT_FALSE(player->PlayerReferences()->shadow->activeSelf());
    HeightOf(player).ResetHeight();
    host.AdvanceSeconds(1.1);
    EXPECT_TRUE(player->PlayerReferences()->shadow->activeSelf());
}

TEST_F(LiftingLoopTest, ConfigurationFaultsNeverReachHeightSpeedOrSave) {
    // The curve position divides by this value, so an unguarded zero would turn the height into
    // infinity or NaN and carry it into the save.
    Players().heightGainLifts = 0;
    // This maximum lies below the resting speed of 1. Taps must then leave the speed at 1 and not
    // slow the lift down.
    Players().multiTapPerformanceMax = 0.5f;
    Players().autoLiftDelay = 1000;
    auto* player = SpawnLocal();
    for (int i = 0; i < 3; ++i)
        player->Lift(false);
    host.Step();
    EXPECT_FLOAT_EQ(player->Modules().Single<PlayerMultipleTap>()->TapPerformance(), 1);
    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 10));
    EXPECT_TRUE(std::isfinite(HeightOf(player).CurrentHeight()));
    EXPECT_GT(HeightOf(player).CurrentHeight(), Players().startHeight);
    EXPECT_TRUE(std::isfinite(data->DataHolder().lastHeight));
    EXPECT_TRUE(std::isfinite(player->GetLiftDuration()));

    // No lift time at all: the lift still takes a moment and the arm speed stays a number.
    AllServices::Container().RegisterSingle<UpgradesService>(nullptr);
    // Arm speed is a base duration divided by the lift duration, so a lift of zero length would
    // make it infinite. The null registered above also leaves no upgrades service to supply a
    // duration.
    Players().increasingHeightDuration = 0;
    auto* other = SpawnLocal();
    EXPECT_GT(other->GetLiftDuration(), 0);
    other->Lift(false);
    auto* animator = other->Modules().Single<PlayerSkin>()->CurrSkinObj()->Animator();
    EXPECT_TRUE(std::isfinite(animator->GetFloat("BendingSpeed")));
    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(other).IsScaling(); }, 5));
    EXPECT_TRUE(std::isfinite(HeightOf(other).CurrentHeight()));
}

TEST_F(LiftingLoopTest, TapSpeedRisesWithTapsAndDecaysToOne) {
    Players().autoLiftDelay = 1000;
    auto* player = SpawnLocal();
    auto* tap = player->Modules().Single<PlayerMultipleTap>();
    const float slow = player->GetLiftDuration();
    for (int i = 0; i < 20; ++i)
        player->Lift(false);
    // Taps may push the speed over the maximum; the cap is applied when a frame is stepped, so it
    // can't be checked before this.
    host.Step();
    EXPECT_LE(tap->TapPerformance(), Players().multiTapPerformanceMax);
    EXPECT_GT(tap->TapPerformance(), 1);
    EXPECT_LT(player->GetLiftDuration(), slow);
    host.AdvanceSeconds(5);
    EXPECT_FLOAT_EQ(tap->TapPerformance(), 1);
}

TEST_F(LiftingLoopTest, TapSpeedDecaysFasterTheFasterItIs) {
    Players().autoLiftDelay = 1000;
    Players().multiTapPerformancePerTap = 1;
    Players().multiTapPerformanceMax = 3;
    // The decay rate runs from 0.5 per second at speed 1 to 4.5 at the maximum of 3.
    Players().multiTapPerformanceDecreasingBounds = {0.5f, 4.5f};
    const struct {
        int taps;
        // One tap reaches speed 2, halfway from 1 to 3, which gives 0.5 + 4 / 2 = 2.5. Two taps
        // reach 3 and the full 4.5, and three taps reach 4, where the rate stays at 4.5.
        float rate; // per second, at the speed the taps reach
    } cases[] = {{1, 2.5f}, {2, 4.5f}, {3, 4.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        auto* player = SpawnLocal();
        auto* tap = player->Modules().Single<PlayerMultipleTap>();
        for (int i = 0; i < c.taps; ++i)
            player->Lift(false);
        const float speed = tap->TapPerformance();
        EXPECT_FLOAT_EQ(speed, 1.0f + static_cast<float>(c.taps));
        host.Step();
        // Decay comes first and the cap second. With a frame of 1/60 s, three taps give 4 - 0.075
        // = 3.925, which is then cut to 3.
        const float expected = std::min(3.0f, speed - engine::Time::deltaTime() * c.rate);
        EXPECT_NEAR(tap->TapPerformance(), expected, 1e-4f);
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
}

TEST_F(LiftingLoopTest, AutomaticLiftsWaitTheirDelayPlusTheLiftItself) {
    auto* player = SpawnLocal();
    const float duration = player->GetLiftDuration();
    // Keeps a whole lift duration clearly larger than the 0.05 s tolerance below, so a gap that
    // left out the lift itself would be noticed.
    ASSERT_GT(duration, 0.1f);
    Players().autoLiftDelay = 2 * duration;
    std::vector<float> starts;
    auto connection = HeightOf(player).oneTimeHeightAdded().Connect([&] { starts.push_back(Now()); });
    ASSERT_TRUE(host.StepUntil([&] { return starts.size() == 3; }, 20));
    // The wait begins when a lift ends, so start to start is two durations of delay plus one of
    // lifting. The first start is left out, as it depends on the wait after the spawn.
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 3 * duration, 0.05f) << i;
    connection.Disconnect();
}

TEST_F(LiftingLoopTest, TheArmBendsAtTheSpeedOfTheLift) {
    Players().autoLiftDelay = 1000;
    Players().multiTapPerformanceMax = 4;
    // Without decay the tap speed, and with it the lift duration, stays constant while the test
    // waits for the animator.
    Players().multiTapPerformanceDecreasingBounds = {0, 0};
    const float taps[] = {0, 1, 3}; // tap speeds 1, 2 and 4
    for (const float perTap : taps) {
        SCOPED_TRACE(perTap);
        Players().multiTapPerformancePerTap = perTap;
        auto* player = SpawnLocal();
        auto* animator = player->Modules().Single<PlayerSkin>()->CurrSkinObj()->Animator();
        player->Lift(false);
        const float duration = player->GetLiftDuration();
        // The animator value is still 0 until the lift has set it, which may take some frames.
        ASSERT_TRUE(host.StepUntil([&] { return animator->GetFloat("BendingSpeed") != 0; }, 1));
        EXPECT_NEAR(animator->GetFloat("BendingSpeed"), Players().baseBendingArmAnimDuration / duration,
                    1e-4f);
        // Confirms that the duration used in the comparison above did not change during the wait.
        EXPECT_NEAR(player->GetLiftDuration(), duration, 1e-6f);
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
}

TEST_F(LiftingLoopTest, TheFirstAutomaticLiftWaitsItsDelayAfterTheLastManualLift) {
    Players().autoLiftDelay = 3;
    auto* player = SpawnLocal();
    float manualEnded = -1;
    float automatic = -1;
    player->Lift(false);
    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 5));
    manualEnded = Now();
    // Had the wait after the spawn run out first, an automatic lift could have begun before the
    // measurement.
    ASSERT_LT(manualEnded, 2.0f); // before the build's own 2 s wait is over
    auto connection = HeightOf(player).oneTimeHeightAdded().Connect([&] {
        if (automatic < 0)
            automatic = Now();
    });
    ASSERT_TRUE(host.StepUntil([&] { return automatic >= 0; }, 10));
    // The delay counts from the end of the manual lift. If that lift had not restarted the wait,
    // the automatic one would come about two seconds after the spawn.
    EXPECT_NEAR(automatic - manualEnded, 3.0f, 0.05f);
    connection.Disconnect();
}

TEST_F(LiftingLoopTest, OnlyTheMainArmIsWeightedOnANewCharacter) {
    auto* player = SpawnLocal();
    auto* animator = player->Modules().Single<PlayerSkin>()->CurrSkinObj()->Animator();
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0);
}

TEST_F(LiftingLoopTest, ABotTauntsOnlyWhileThePlayerIsStillShort) {
    Players().autoLiftDelay = 1000;
    const float size = 1.5f;
    const float initHeight = size * Players().scaleToHeight;
    // With no phrases to pick from, the first case would have nothing to show.
    ASSERT_FALSE(AI().phrases.empty());
    const struct {
        // Height of the local player divided by the bot's starting height. The first value lies
        // between the two thresholds, where the bot already lifts and still taunts; the second
        // lies above the phrase threshold.
        float ratio;
        bool taunts;
    } cases[] = {{(AI().startLiftingThreshold + AI().phraseHeightThreshold) / 2, true},
                 {AI().phraseHeightThreshold * 1.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        data->DataHolder().lastHeight = initHeight * c.ratio;
        auto* local = SpawnLocal();
        auto* bot = SpawnBot(size);
        LiftCounter botLifts(bot);
        engine::GameObject* phrase =
            bot->Modules().Single<PlayerUI>()->PlayerCanvas()->phraseImage->gameObject();
        bool shown = false;
        ASSERT_TRUE(host.StepUntil(
            [&] {
                // Latched, because the phrase may be hidden again before the bot's first lift is
                // counted.
                shown = shown || phrase->activeSelf();
                return botLifts.started > 0 && shown == c.taunts;
            },
            10));
        // In the silent case the wait ends with the bot's first lift, so a late phrase gets
        // another half second to appear.
        host.AdvanceSeconds(0.5);
        EXPECT_EQ(shown || phrase->activeSelf(), c.taunts);
        engine::Object::Destroy(local->gameObject());
        engine::Object::Destroy(bot->gameObject());
        host.Step();
    }
}

TEST_F(LiftingLoopTest, BotLiftsOnlyOnceThePlayerPassesItsThreshold) {
    Players().autoLiftDelay = 1000;
    const float size = 1.5f; // start height 1.5 * scaleToHeight
    const float initHeight = size * Players().scaleToHeight;
    const struct {
        // The first two heights sit closely on either side of the threshold, 10% below and 5%
        // above it.
        float playerHeight;
        bool lifts;
    } cases[] = {{initHeight * AI().startLiftingThreshold * 0.9f, false},
                 {initHeight * AI().startLiftingThreshold * 1.05f, true},
                 {initHeight * 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerHeight);
        data->DataHolder().lastHeight = c.playerHeight;
        auto* local = SpawnLocal();
        auto* bot = SpawnBot(size);
        const float massBefore = Mass();
        LiftCounter localLifts(local);
        EXPECT_FLOAT_EQ(bot->PlayerAIValues()->initHeight, initHeight);
        host.AdvanceSeconds(8);
        EXPECT_EQ(HeightOf(bot).CurrentHeight() > initHeight, c.lifts);
        // A bot never grows past its limit and earns nothing.
        EXPECT_LE(HeightOf(bot).CurrentHeight(), initHeight * AI().increaseHeightAmount + 1e-4f);
        // The local player still makes its own first automatic lift within the 8 s. Its lifts must
        // explain the whole gain, which leaves nothing paid for the bot's.
        EXPECT_FLOAT_EQ(Mass() - massBefore, localLifts.started * Players().playerItemConfigs[0].massIncome);
        engine::Object::Destroy(local->gameObject());
        engine::Object::Destroy(bot->gameObject());
        host.Step();
    }
}

TEST_F(LiftingLoopTest, BotPauseGrowsWithThePlayer) {
    const float size = 1.2f;
    const float initHeight = size * Players().scaleToHeight;
    const auto bounds = AI().liftDelayBounds;
    const struct {
        float playerHeight;
        // The pause grows in a straight line from bounds.x at the lifting threshold to bounds.y at
        // the bot's height limit, so the midpoint gets the average. A player ten times as tall
        // still gets bounds.y.
        float pause;
    } cases[] = {{initHeight * AI().startLiftingThreshold, bounds.x},
                 {initHeight * (AI().startLiftingThreshold + AI().increaseHeightAmount) / 2,
                  (bounds.x + bounds.y) / 2},
                 {initHeight * AI().increaseHeightAmount, bounds.y},
                 {initHeight * 10, bounds.y}};
    for (const auto& c : cases) {
        data->DataHolder().lastHeight = c.playerHeight;
        auto* local = SpawnLocal();
        auto* bot = SpawnBot(size);
        // Recomputes the next lift time from the player's present height. No frame passes before
        // the check, so subtracting Now() leaves the bare pause.
        bot->Modules().Single<PlayerAutoLifting>()->ResetNextLiftTime(false);
        EXPECT_NEAR(bot->Modules().Single<PlayerAutoLifting>()->NextLiftTime() - Now(), c.pause, 1e-3f)
            << c.playerHeight;
        engine::Object::Destroy(local->gameObject());
        engine::Object::Destroy(bot->gameObject());
        host.Step();
    }
}

TEST_F(LiftingLoopTest, BotShrinksBackAfterASaleAfterTwoLiftDurations) {
    Players().autoLiftDelay = 1000;
    // A tall player makes the bot start lifting, so it has some height to lose.
    data->DataHolder().lastHeight = 100;
    SpawnLocal();
    auto* bot = SpawnBot(1.2f);
    const float initHeight = bot->PlayerAIValues()->initHeight;
    ASSERT_TRUE(host.StepUntil([&] { return HeightOf(bot).CurrentHeight() > initHeight + 0.01f; }, 10));
    host.AdvanceSeconds(1);
    const float grown = HeightOf(bot).CurrentHeight();
    HeightOf(bot).ResetHeight();
    // Stops 0.1 s before the two lift durations are over; until then the reset must leave the
    // bot's height as it was.
    host.AdvanceSeconds(2 * bot->GetLiftDuration() - 0.1);
    EXPECT_NEAR(HeightOf(bot).CurrentHeight(), grown, 1e-4f);
    // Covers the last 0.1 s of the wait and leaves 1.2 s for the shrink.
    host.AdvanceSeconds(1.3);
    EXPECT_NEAR(HeightOf(bot).CurrentHeight(), initHeight, 1e-4f);
    EXPECT_FALSE(HeightOf(bot).IsResetting());
}
