/*
 * Checks what each plank changes while its effect runs and that the change ends with it. A typical
 * test offers a plank, sees that the offer alone has no effect, uses it, compares the new value,
 * then lets the effect run out and compares again. ExpectedDuration rebuilds the lift time from
 * the upgrade values, the tap speed and a multiplier, so the expectations follow the configuration
 * instead of fixed numbers.
 */
#include <limits>

#include "Scripts/BoosterPlank/AutoClickBoosterPlankController.h"
#include "Scripts/BoosterPlank/LiftSpeedBoosterPlankController.h"
#include "Scripts/BoosterPlank/MassEarnBoosterPlankController.h"
#include "Scripts/BoosterPlank/NextObjectBoosterPlankController.h"
#include "game/planks/PlankTestSupport.h"

namespace {
// What a lift takes with the LiftSpeed upgrade `levels` above the bought level.
float ExpectedDuration(PlayerController* player, int levels, float multiplier) {
    // A normal lift reads one level above the bought one, so callers pass 1 for the usual duration
    // and 5 for the LiftSpeed plank.
    const float perLift =
        player->upgradesService->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::RealValue, levels);
    // The tap speed changes as lifts are asked for, so the result is only comparable with a
    // duration read in the same frame.
    const float speed = player->Modules().Single<PlayerMultipleTap>()->SpeedModifier();
    return PlayerController::SafeLiftDuration(perLift * speed * multiplier);
}
} // namespace

class PlankEffectTest : public PlankTest {
protected:
    void SetUp() override {
        PlankTest::SetUp();
        CompleteBattleTutorial();
        // So long a delay keeps automatic lifts out of the tests; lifts then come from the test or
        // from the plank.
        Players().autoLiftDelay = 1000;
    }
    // Runs the plank's whole effect.
    void RunOut(BoosterPlankType type) { host.AdvanceSeconds(ConfigOf(type).effectDuration + 0.1); }
};

TEST_F(PlankEffectTest, LiftSpeedPlankReadsTheUpgradeFiveLevelsUpWhileUsed) {
    auto* player = SpawnLocal();
    // If both levels gave the same duration, the checks below could not tell whether the plank
    // worked.
    ASSERT_NE(ExpectedDuration(player, 5, 1), ExpectedDuration(player, 1, 1));
    auto& planks = PlanksOf(player);
    planks.ShowBooster(BoosterPlankType::LiftSpeed);
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), ExpectedDuration(player, 1, 1));
    planks.UseBooster();
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), ExpectedDuration(player, 5, 1));
    RunOut(BoosterPlankType::LiftSpeed);
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), ExpectedDuration(player, 1, 1));
    // GetBooster still finds the controller after the effect has ended. The cast holds because the
    // controller is asked for by the matching kind.
    EXPECT_EQ(static_cast<LiftSpeedBoosterPlankController*>(planks.GetBooster(BoosterPlankType::LiftSpeed))
                  ->AdditionalSpeedLevel(),
              1);
}

TEST_F(PlankEffectTest, AutoClickPlankLiftsEveryFrameInAFifthOfTheTime) {
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    auto* tap = player->Modules().Single<PlayerMultipleTap>();
    planks.ShowBooster(BoosterPlankType::AutoClick);
    host.AdvanceSeconds(1);
    // The offered plank asks for no lifts until it is used.
    EXPECT_EQ(HeightOf(player).ManualLiftsLeft(), 0);
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), ExpectedDuration(player, 1, 1));

    planks.UseBooster();
    // The multiplier 0.2 is the fifth. The upgrade is still read one level up, since this plank
    // leaves it alone.
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), ExpectedDuration(player, 1, 0.2f));
    host.AdvanceSeconds(2);
    // Asking every frame keeps the lift queue full and the tap speed up.
    EXPECT_GT(HeightOf(player).ManualLiftsLeft(), 0);
    EXPECT_GT(tap->TapPerformance(), 1.0f);
    const float heightWhileUsed = HeightOf(player).CurrentHeight();

    RunOut(BoosterPlankType::AutoClick);
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), ExpectedDuration(player, 1, 1));
    EXPECT_GT(HeightOf(player).CurrentHeight(), heightWhileUsed);
    // Gives the queued lifts time to finish. An empty queue after that shows that the plank has
    // stopped asking for more.
    host.AdvanceSeconds(10);
    EXPECT_EQ(HeightOf(player).ManualLiftsLeft(), 0);
}

TEST_F(PlankEffectTest, AutoClickPlankAtAHighLiftSpeedKeepsItsShortDuration) {
    for (auto& upgrade : data->DataHolder().upgradesData.upgradeDatas)
        if (upgrade.upgradeType == UpgradeType::LiftSpeed)
            upgrade.upgradeLevel = 20;
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    planks.ShowBooster(BoosterPlankType::AutoClick);
    planks.UseBooster();
    // Asking every frame drives the tap speed to its top.
    host.AdvanceSeconds(2);
    auto* tap = player->Modules().Single<PlayerMultipleTap>();
    // Makes sure the tap speed has reached its limit, so the duration below is taken at full
    // tapping speed.
    ASSERT_GE(tap->TapPerformance(), Players().multiTapPerformanceMax);

    const float perLift =
        player->upgradesService->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::RealValue, 1);
    // Multiplied out by hand, because ExpectedDuration passes through SafeLiftDuration and would
    // hide a replacement made there.
    const float duration = perLift * tap->SpeedModifier() * 0.2f;
    // The case needs a duration below the fallback; otherwise a lower bound at that value would go
    // unnoticed.
    ASSERT_LT(duration, PlayerController::FallbackLiftDuration);
    EXPECT_FLOAT_EQ(player->GetLiftDuration(), duration);
}

TEST(LiftDurationTest, OnlyDurationsThatAreNotPositiveOrNotNumbersAreReplaced) {
    const float fallback = PlayerController::FallbackLiftDuration;
    // Being small is no reason for replacement: 1e-4 passes unchanged. Zero, negative values, NaN
    // and infinity give the fallback.
    const struct {
        float duration;
        float expected;
    } cases[] = {
        {0.022f, 0.022f},
        {0.5f, 0.5f},
        {1e-4f, 1e-4f},
        {0, fallback},
        {-0.3f, fallback},
        {std::numeric_limits<float>::quiet_NaN(), fallback},
        {std::numeric_limits<float>::infinity(), fallback},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PlayerController::SafeLiftDuration(c.duration), c.expected) << c.duration;
}

TEST_F(PlankEffectTest, MassEarnPlankTriplesTheLiftsPayOnlyWhileUsed) {
    data->DataHolder().playerSportObjectsData.currObjectIndex = 2;
    auto* player = SpawnLocal();
    auto& planks = PlanksOf(player);
    const float massIncome = Players().playerItemConfigs[2].massIncome;
    // Empties the mass, does one lift and waits for the scaling to end, so the result is the pay
    // of that lift alone. EXPECT is used because a fatal ASSERT cannot return from a lambda that
    // yields a value.
    auto liftPays = [&] {
        currency->ResetCurrencyAmount(CurrencyID::Mass);
        player->Lift(false);
        EXPECT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsScaling(); }, 5));
        return Mass();
    };

    planks.ShowBooster(BoosterPlankType::MassEarn);
    EXPECT_NEAR(liftPays(), massIncome, 1e-3f);
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(10, player), ConvertHelper::HeightToMass(10));
    planks.UseBooster();
    EXPECT_NEAR(liftPays(), massIncome * 3, 1e-3f);
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(10, player), 3 * ConvertHelper::HeightToMass(10));
    RunOut(BoosterPlankType::MassEarn);
    EXPECT_NEAR(liftPays(), massIncome, 1e-3f);
}

TEST_F(PlankEffectTest, NextObjectPlankHoldsTheObjectFivePlacesOnWhileUsed) {
    const int count = static_cast<int>(Players().playerItemConfigs.size());
    // The first case reaches index 1 + 5 = 6, which needs at least seven objects.
    ASSERT_GE(count, 7);
    // Five places on, but not beyond the last object: 1 gives 6, while count - 3 and count - 1
    // would both run past the end and give count - 1.
    const struct {
        int current;
        int heldWhileUsed;
    } cases[] = {{1, 6}, {count - 3, count - 1}, {count - 1, count - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        data->DataHolder().playerSportObjectsData.currObjectIndex = c.current;
        auto* player = SpawnLocal();
        auto& planks = PlanksOf(player);
        auto* items = player->Modules().Single<PlayerItems>();
        // Looks up the active object on each call, because using the plank changes which one it
        // is.
        auto held = [&] { return items->ActiveSportObjectConfig()->playerSportObjectPrefab; };
        const auto& list = Players().playerItemConfigs;

        planks.ShowBooster(BoosterPlankType::NextObject);
        EXPECT_EQ(held(), list[static_cast<std::size_t>(c.current)].playerSportObjectPrefab);
        planks.UseBooster();
        EXPECT_EQ(held(), list[static_cast<std::size_t>(c.heldWhileUsed)].playerSportObjectPrefab);
        RunOut(BoosterPlankType::NextObject);
        EXPECT_EQ(held(), list[static_cast<std::size_t>(c.current)].playerSportObjectPrefab);
        // Removes this case's player, and the step lets the removal happen before the next case
        // spawns its own.
        engine::Object::Destroy(player->gameObject());
        host.Step();
    }
}
