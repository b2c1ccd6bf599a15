/*
 * Starts boosters on a running level and measures what they change on the local character: the
 * mass and height of a lift, the items in the hands, the animator layers and the time between
 * automatic lifts. The tests start boosters through the service and then read the character's
 * modules, so they cover the path from one to the other. Height and cadence are sampled by
 * stepping the game until a lift begins or ends, or by listening to the automatic lifts. Plain
 * values are taken before a booster starts, because they are the yardstick for the boosted ones.
 */
#include <vector>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerAutoLifting.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/Modules/PlayerItems.h"
#include "engine/Rendering/Animator.h"
#include "engine/Time.h"
#include "game/boosters/BoostersTestSupport.h"

namespace {
// The factor is the product over the running boosters: 2 for each of the two mass boosters and 1
// for AutoClick, so all three together give 2 * 2 * 1 = 4.
struct MassCase {
    std::vector<BoosterType> running;
    float factor;
};
} // namespace

TEST_F(BoostersTest, DoubleMassAndDoubleHandEachDoubleTheMassOfALift) {
    const float base = ConvertHelper::HeightToMass(Local()->GetHeightIncreaseAmount(), Local());
    ASSERT_GT(base, 0);
    const std::vector<MassCase> cases = {
        {{BoosterType::DoubleMass}, 2},
        {{BoosterType::DoubleHand}, 2},
        {{BoosterType::AutoClick}, 1},
        {{BoosterType::DoubleMass, BoosterType::DoubleHand}, 4},
        {{BoosterType::DoubleMass, BoosterType::DoubleHand, BoosterType::AutoClick}, 4},
    };
    for (const MassCase& c : cases) {
        for (BoosterType type : c.running)
            Boosters().UseSkill(type);
        EXPECT_NEAR(ConvertHelper::HeightToMass(Local()->GetHeightIncreaseAmount(), Local()), base * c.factor,
                    base * 1e-3f)
            << c.running.size() << " boosters, factor " << c.factor;
        // The boosters outlive a loop pass, so they are ended here. If DoubleMass stayed on, the
        // DoubleHand case would measure 4 instead of 2.
        for (BoosterType type : c.running)
            Boosters().OnEnded(type);
        EXPECT_NEAR(ConvertHelper::HeightToMass(Local()->GetHeightIncreaseAmount(), Local()), base,
                    base * 1e-3f);
    }
}

// Follows the factor of four through to the currency, where the test above looks at the computed
// amount alone.
TEST_F(BoostersTest, ALiftWithBothMassBoostersAddsFourTimesTheMass) {
    auto* height = Local()->Modules().Single<PlayerHeight>();
    const float plain = ConvertHelper::HeightToMass(Local()->GetHeightIncreaseAmount(), Local());
    Boosters().UseSkill(BoosterType::DoubleMass);
    Boosters().UseSkill(BoosterType::DoubleHand);
    // A lift may already be under way. Waiting for it to finish keeps its mass out of the reading,
    // and the next two waits then enclose exactly one lift.
    ASSERT_TRUE(game.host().StepUntil([&] { return !height->IsScaling(); }, 5));
    const float before = Currency().GetCurrencyAmount(CurrencyID::Mass);
    ASSERT_TRUE(game.host().StepUntil([&] { return height->IsScaling(); }, 5));
    ASSERT_TRUE(game.host().StepUntil([&] { return !height->IsScaling(); }, 5));
    EXPECT_NEAR(Currency().GetCurrencyAmount(CurrencyID::Mass) - before, plain * 4, plain * 1e-3f);
}

TEST_F(BoostersTest, DoubleHandPutsTheObjectInBothHandsUntilItEnds) {
    auto* items = Local()->Modules().Single<PlayerItems>();
    auto* animator = Local()->Modules().Single<PlayerAnimator>()->Animator();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(items->CurrentItems().size(), 1u);

    Boosters().UseSkill(BoosterType::DoubleHand);
    // The second copy is there right after the call, without a step in between.
    EXPECT_EQ(items->CurrentItems().size(), 2u);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 1);
    // A new object bought meanwhile still goes into both hands.
    items->AssignItem(nullptr, false, true);
    // Two again: the assignment replaces both objects instead of adding to them.
    EXPECT_EQ(items->CurrentItems().size(), 2u);

    game.host().AdvanceSeconds(Duration(BoosterType::DoubleHand) + 0.5);
    EXPECT_EQ(items->CurrentItems().size(), 1u);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
    // Layer 1 keeps its weight with one object or two, so layer 2 is the one that follows the
    // second hand.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0);
}

TEST_F(BoostersTest, AutoClickLiftsOnceEveryLiftDurationAndATenth) {
    auto* autoLifting = Local()->Modules().Single<PlayerAutoLifting>();
    std::vector<float> lifts;
    engine::ScopedConnection listen =
        autoLifting->onAutoLift.Connect([&] { lifts.push_back(engine::Time::time()); });
    // Without the booster the configured delay comes on top of the lift itself. AutoClick puts a
    // tenth of a second in place of that delay.
    const float plainGap =
        StaticData().MainGameConfig().playersConfig.autoLiftDelay + Local()->GetLiftDuration();

    Boosters().UseSkill(BoosterType::AutoClick);
    game.host().AdvanceSeconds(8);
    ASSERT_GE(lifts.size(), 4u);
    const float gap = Local()->GetLiftDuration() + 0.1f;
    // If the configured delay were a tenth or less, the two cadences could not be told apart and
    // the checks below would prove nothing.
    ASSERT_LT(gap, plainGap);
    // Starts at 2 because the gap between the first two lifts may still contain a wait begun at
    // the plain cadence. The tolerance is one and a half steps of 1/60 second.
    for (std::size_t i = 2; i < lifts.size(); ++i)
        EXPECT_NEAR(lifts[i] - lifts[i - 1], gap, 1.5f / 60) << "lift " << i;

    // After the booster the plain cadence is back.
    game.host().AdvanceSeconds(Duration(BoosterType::AutoClick));
    // Drops the boosted lifts and the change of cadence, so every gap measured from here on is a
    // plain one.
    lifts.clear();
    game.host().AdvanceSeconds(8);
    ASSERT_GE(lifts.size(), 3u);
    for (std::size_t i = 1; i < lifts.size(); ++i)
        EXPECT_NEAR(lifts[i] - lifts[i - 1], plainGap, 1.5f / 60) << "lift " << i;
}

TEST_F(BoostersTest, WhileAnyBoosterRunsALiftFollowsTheRewardedCurve) {
    auto* height = Local()->Modules().Single<PlayerHeight>();
    const auto& players = StaticData().MainGameConfig().playersConfig;
    // Returns the height gained by the next whole lift and leaves in x the curve position it
    // started from. It uses EXPECT because ASSERT cannot be used in a lambda that returns a value.
    auto oneLiftGain = [&](float& x) {
        EXPECT_TRUE(game.host().StepUntil([&] { return !height->IsScaling(); }, 5));
        // Read before the lift starts, since the expected gain belongs to the lift count at that
        // moment. The casts keep the fraction: 3 lifts of 10 give 0.3.
        x = static_cast<float>(Data().playerSportObjectsData.afterResetLifts) /
            static_cast<float>(players.heightGainLifts);
        const float before = height->CurrentHeight();
        EXPECT_TRUE(game.host().StepUntil([&] { return height->IsScaling(); }, 5));
        EXPECT_TRUE(game.host().StepUntil([&] { return !height->IsScaling(); }, 5));
        return height->CurrentHeight() - before;
    };
    const float amount = Local()->GetHeightIncreaseAmount();
    float x = 0;
    const float plain = oneLiftGain(x);
    EXPECT_NEAR(plain, players.heightGainCurve.Evaluate(x) * amount, amount * 1e-3f);

    // AutoClick leaves the amount alone, so only the curve changes.
    Boosters().UseSkill(BoosterType::AutoClick);
    const float boosted = oneLiftGain(x);
    EXPECT_NEAR(boosted, players.rwHeightGainCurve.Evaluate(x) * amount, amount * 1e-3f);
    // Should both curves agree at x, the boosted check would pass whichever curve was used.
    EXPECT_NE(players.rwHeightGainCurve.Evaluate(x), players.heightGainCurve.Evaluate(x));
}
