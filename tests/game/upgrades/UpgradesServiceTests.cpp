/*
 * Tests the upgrade rules on small hand-written configurations, without booting the game. The
 * fixture registers the data services, writes three configurations into them and then builds the
 * currency and upgrade services on top; the restart test repeats the same order. The tests cover
 * the bare formulas, authored rows, purchases, the level limit, gaps in the save or the
 * configuration, progress figures and the global earnings multiplier. Many expected numbers follow
 * from Configure, so a change there moves them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Upgrade/UpgradesCalculationHelper.h"
#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "game/data/GameDataTestSupport.h"

namespace {
UpgradeCalculationData Calc(UpgradeValueType valueType, UpgradeCalculationType type, float init, float rate,
                            std::vector<float> steps = {}) {
    return UpgradeCalculationData{valueType, type, init, rate, std::move(steps)};
}

class UpgradesServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        staticData = &RegisterDataServices();
        // Configure has to run before Register, because the earnings multiplier is set from the
        // configuration and the saved level as soon as the upgrade service is built.
        Configure();
        Register();
    }

    void Configure() {
        // Earnings: value 1 + 0.5 per level, cost 10 x 2^(L-1); LiftSpeed: three authored rows.
        UpgradeConfig earnings;
        earnings.upgradeType = UpgradeType::Earnings;
        // maxLevel counts purchases, not the highest level: from level 1, three purchases lead to
        // level 4. The values go 1, 1.5, 2, 2.5 and the three prices are 10, 20 and 40.
        earnings.maxLevel = 3;
        earnings.valueFormat = "x{0}";
        earnings.calculationDatas = {
            Calc(UpgradeValueType::RealValue, UpgradeCalculationType::Arithmetic, 1, 0.5f),
            Calc(UpgradeValueType::Cost, UpgradeCalculationType::Geometric, 10, 2),
        };
        UpgradeConfig liftSpeed;
        liftSpeed.upgradeType = UpgradeType::LiftSpeed;
        liftSpeed.maxLevel = 5;
        // Each row is a cost and a value, the first row for level 1. The fraction in 12.9 lets a
        // test tell the money needed from the money taken.
        liftSpeed.pricesAndValuesOverriders = {{12.9f, 1}, {20, 0.9f}, {30, 0.8f}};
        liftSpeed.calculationDatas = {
            Calc(UpgradeValueType::RealValue, UpgradeCalculationType::Arithmetic, 1, -0.05f),
            Calc(UpgradeValueType::Cost, UpgradeCalculationType::Exponential, 10, 0.5f),
        };
        UpgradeConfig offline;
        offline.upgradeType = UpgradeType::OfflineIncome;
        offline.maxLevel = 0;
        // There is no RealValue entry, which the test of missing configurations relies on.
        offline.calculationDatas = {
            Calc(UpgradeValueType::Cost, UpgradeCalculationType::Arithmetic, 5, 5),
        };
        // The order matters: one test takes Earnings by index 1 and another removes OfflineIncome
        // with pop_back.
        staticData->MainGameConfig().upgradeConfigs = {liftSpeed, earnings, offline};
    }

    void Register() {
        auto& services = AllServices::Container();
        // The currency service comes first, since the upgrade service takes it as an argument.
        // Calling Register again builds new services, so both raw pointers are fetched anew.
        services.RegisterSingle<CurrencyService>(std::make_shared<CurrencyService>(staticData));
        services.RegisterSingle<UpgradesService>(
            std::make_shared<UpgradesService>(staticData, services.Single<CurrencyService>()));
        currency = services.Single<CurrencyService>();
        upgrades = services.Single<UpgradesService>();
    }

    int Level(UpgradeType type) { return upgrades->GetUpgradeData(type).upgradeLevel; }
    float Money() { return currency->GetCurrencyAmount(CurrencyID::Money); }
    void SetMoney(float amount) {
        currency->ResetCurrencyAmount(CurrencyID::Money);
        currency->AddCurrency(CurrencyID::Money, amount, nullptr, false);
    }

    engine::TestHost host;
    StaticDataService* staticData = nullptr;
    CurrencyService* currency = nullptr;
    UpgradesService* upgrades = nullptr;
};
} // namespace

TEST(UpgradesCalculationTest, FormulasByLevel) {
    using T = UpgradeCalculationType;
    // Exponential is init x (1 + rate)^level and geometric is init x rate^(level - 1). Arithmetic
    // is init + rate x (level - 1), so 3 and 0.5 give 4 at level 3. EachStepIncreaseBy adds one
    // step for each level above the first: at level 5, 1 + 0.5 + 0.25 x 3 = 2.25.
    const struct {
        UpgradeCalculationData data;
        int level;
        float value;
    } cases[] = {
        {Calc(UpgradeValueType::Cost, T::Exponential, 10, 0.5f), 1, 15}, // level 1 already grows once
        {Calc(UpgradeValueType::Cost, T::Exponential, 10, 0.5f), 2, 22.5f},
        {Calc(UpgradeValueType::Cost, T::Geometric, 10, 2), 1, 10},
        {Calc(UpgradeValueType::Cost, T::Geometric, 10, 2), 2, 20},
        {Calc(UpgradeValueType::Cost, T::Arithmetic, 3, 0.5f), 1, 3},
        {Calc(UpgradeValueType::Cost, T::Arithmetic, 3, 0.5f), 3, 4},
        {Calc(UpgradeValueType::Cost, T::EachStepIncreaseBy, 1, 0, {0.5f, 0.25f}), 1, 1},
        {Calc(UpgradeValueType::Cost, T::EachStepIncreaseBy, 1, 0, {0.5f, 0.25f}), 2, 1.5f},
        {Calc(UpgradeValueType::Cost, T::EachStepIncreaseBy, 1, 0, {0.5f, 0.25f}), 3, 1.75f},
        // Past the list the last step repeats; an empty list adds nothing.
        {Calc(UpgradeValueType::Cost, T::EachStepIncreaseBy, 1, 0, {0.5f, 0.25f}), 5, 2.25f},
        {Calc(UpgradeValueType::Cost, T::EachStepIncreaseBy, 1, 0, {}), 4, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UpgradesCalculationHelper::CalculateValue(c.data, c.level), c.value)
            << static_cast<int>(c.data.calculationType) << " level " << c.level;
    // An unknown formula throws, unlike a missing configuration, which is logged and yields zero.
    EXPECT_THROW(UpgradesCalculationHelper::CalculateValue(Calc(UpgradeValueType::Cost, T::Unknown, 1, 1), 1),
                 std::invalid_argument);
}

TEST_F(UpgradesServiceTest, OverrideRowsTakePrecedenceWhileTheyReachTheLevel) {
    // additionalLevel is added to the current level 1. Offsets 0 to 2 hit the three rows; offset 3
    // means level 4, where the cost is 10 x 1.5^4 = 50.625 and the value 1 - 0.05 x 3 = 0.85.
    const struct {
        int additionalLevel;
        float cost;
        float value;
    } cases[] = {
        {0, 12.9f, 1},
        {1, 20, 0.9f},
        {2, 30, 0.8f},
        {3, 10 * 1.5f * 1.5f * 1.5f * 1.5f, 1 - 0.05f * 3}, // level 4: the formulas
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(upgrades->GetValue(UpgradeType::LiftSpeed, UpgradeValueType::Cost, c.additionalLevel),
                        c.cost)
            << c.additionalLevel;
        EXPECT_FLOAT_EQ(upgrades->GetAnyUpgradeValue(UpgradeType::LiftSpeed, UpgradeValueType::RealValue,
                                                     c.additionalLevel),
                        c.value)
            << c.additionalLevel;
    }
    // The level offset may be left out and then counts as 0. Offset 2 on the next line means level
    // 3, so 1 + 0.5 x 2 = 2.
    EXPECT_FLOAT_EQ(upgrades->GetAnyUpgradeValue(UpgradeType::Earnings, UpgradeValueType::Cost), 10);
    EXPECT_FLOAT_EQ(upgrades->GetValue(UpgradeType::Earnings, UpgradeValueType::RealValue, 2), 2);
}

TEST_F(UpgradesServiceTest, BuyingWithMoneyTakesTheTruncatedCostAndRefusesWhatCannotBePaid) {
    SetMoney(12.5f);
    int upgradedEvents = 0;
    auto connection = upgrades->Upgraded().Connect([&] { ++upgradedEvents; });
    // 12.9 needs at least 12.9 money, though only 12 is taken.
    EXPECT_FALSE(upgrades->MakeUpgrade(UpgradeType::LiftSpeed, false));
    // A refusal leaves the level and the money as they were and raises no event.
    EXPECT_EQ(Level(UpgradeType::LiftSpeed), 1);
    EXPECT_FLOAT_EQ(Money(), 12.5f);
    EXPECT_EQ(upgradedEvents, 0);

    // Holding exactly the price is enough, so the check has to accept equality.
    SetMoney(12.9f);
    std::vector<CurrencyID> currencyEvents;
    auto moneyConnection =
        currency->CurrencyAdded().Connect([&](CurrencyID id) { currencyEvents.push_back(id); });
    EXPECT_TRUE(upgrades->MakeUpgrade(UpgradeType::LiftSpeed, false));
    EXPECT_EQ(Level(UpgradeType::LiftSpeed), 2);
    EXPECT_NEAR(Money(), 0.9f, 1e-5);
    EXPECT_EQ(currencyEvents, std::vector<CurrencyID>{CurrencyID::Money});
    EXPECT_EQ(upgradedEvents, 1);

    // The advert's reward needs no money.
    EXPECT_TRUE(upgrades->MakeUpgrade(UpgradeType::LiftSpeed, true));
    EXPECT_EQ(Level(UpgradeType::LiftSpeed), 3);
    EXPECT_NEAR(Money(), 0.9f, 1e-5);
    EXPECT_EQ(upgradedEvents, 2);
    // The lambdas hold references to locals, so both connections end before those locals go.
    connection.Disconnect();
    moneyConnection.Disconnect();
}

TEST_F(UpgradesServiceTest, TheMaximumStopsBuyingAndCounting) {
    SetMoney(1000);
    int count = -1;
    EXPECT_TRUE(upgrades->CanMakeUpgrade(count));
    EXPECT_EQ(count, 2); // OfflineIncome has no level to buy (maxLevel 0)
    // The three purchases cost 10 + 20 + 40 = 70, which leaves 930.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(upgrades->MakeUpgrade(UpgradeType::Earnings, false));
    EXPECT_EQ(Level(UpgradeType::Earnings), 4);
    EXPECT_TRUE(upgrades->IsMaxLevel(UpgradeType::Earnings));
    EXPECT_FALSE(upgrades->MakeUpgrade(UpgradeType::Earnings, false));
    // The limit holds for free upgrades as well.
    EXPECT_FALSE(upgrades->MakeUpgrade(UpgradeType::Earnings, true));
    EXPECT_EQ(Level(UpgradeType::Earnings), 4);
    EXPECT_FLOAT_EQ(Money(), 1000 - 10 - 20 - 40);
    EXPECT_TRUE(upgrades->CanMakeUpgrade(count));
    EXPECT_EQ(count, 1);

    SetMoney(0);
    EXPECT_FALSE(upgrades->CanMakeUpgrade(count));
    EXPECT_EQ(count, 0);
}

TEST_F(UpgradesServiceTest, AnUpgradeMissingFromTheSaveIsAddedAndKept) {
    auto& saved = staticData->DataHolder().upgradesData.upgradeDatas;
    std::erase_if(saved, [](const UpgradeEntity& e) { return e.upgradeType == UpgradeType::Earnings; });
    engine::LogCapture log;
    EXPECT_TRUE(upgrades->MakeUpgrade(UpgradeType::Earnings, true));
    EXPECT_TRUE(log.Contains("There is no upgrade Earnings"));
    // Searched for after the upgrade, because adding an entry may move the vector's elements and
    // end earlier iterators.
    auto it = std::find_if(saved.begin(), saved.end(),
                           [](const UpgradeEntity& e) { return e.upgradeType == UpgradeType::Earnings; });
    ASSERT_NE(it, saved.end());
    // The added entry starts at level 1 and the upgrade itself makes it 2.
    EXPECT_EQ(it->upgradeLevel, 2);
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(),
                            [](const UpgradeEntity& e) { return e.upgradeType == UpgradeType::Earnings; }),
              1);
}

TEST_F(UpgradesServiceTest, MissingConfigurationsAreLoggedAndYieldZero) {
    engine::LogCapture log;
    // OfflineIncome has no RealValue entry.
    EXPECT_EQ(upgrades->GetValue(UpgradeType::OfflineIncome, UpgradeValueType::RealValue, 0), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OfflineIncome"));
    EXPECT_EQ(upgrades->GetUpgradeValueProgress(UpgradeType::OfflineIncome), 0);

    // Drops OfflineIncome, the last entry Configure wrote. No new Register follows, so the service
    // has to read the live list.
    staticData->MainGameConfig().upgradeConfigs.pop_back();
    log.Clear();
    EXPECT_EQ(upgrades->GetUpgradeConfig(UpgradeType::OfflineIncome), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no upgrade config OfflineIncome"));
    EXPECT_EQ(upgrades->GetValue(UpgradeType::OfflineIncome, UpgradeValueType::Cost, 0), 0);
    EXPECT_FALSE(upgrades->MakeUpgrade(UpgradeType::OfflineIncome, true));
    EXPECT_EQ(upgrades->GetUpgradeTypeConfig(UpgradeType::Unknown), nullptr);
}

TEST_F(UpgradesServiceTest, ProgressQueries) {
    // maxLevel 0 gives no NaN.
    EXPECT_EQ(upgrades->GetUpgradeLevelProgress(UpgradeType::OfflineIncome), 0);
    // Progress is the purchases made over maxLevel: none at level 1, and one of three after the
    // upgrade below.
    EXPECT_EQ(upgrades->GetUpgradeLevelProgress(UpgradeType::Earnings), 0);
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
    EXPECT_FLOAT_EQ(upgrades->GetUpgradeLevelProgress(UpgradeType::Earnings), 1.0f / 3);
    // Formula values only: 1.5 at level 2, 2 at maxLevel 3.
    EXPECT_FLOAT_EQ(upgrades->GetCurrentUpgradeAmount(UpgradeType::Earnings), 0.5f);
    // 1.5 over the final 2 gives 0.75, and the starting value 1 over 2 gives 0.5 on the next line.
    // LiftSpeed falls instead, from 1 to 0.8: 1 / 0.8 would be 1.25, yet 1 is expected, so
    // progress goes no higher than 1.
    EXPECT_FLOAT_EQ(upgrades->GetUpgradeValueProgress(UpgradeType::Earnings), 0.75f);
    EXPECT_FLOAT_EQ(upgrades->GetInitValueProgress(UpgradeType::Earnings), 0.5f);
    // The rows of LiftSpeed are not consulted: level 1 of the formula is 1, level 5 is 0.8.
    EXPECT_FLOAT_EQ(upgrades->GetUpgradeValueProgress(UpgradeType::LiftSpeed), 1);
}

TEST_F(UpgradesServiceTest, TheEarningsMultiplierFollowsTheEarningsLevel) {
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), 1);
    // This listener connects after the service was built and must already find the new multiplier,
    // so the service has to update it before the event reaches later listeners.
    float seenByLaterListener = 0;
    auto connection =
        upgrades->Upgraded().Connect([&] { seenByLaterListener = GlobalVariables::massModifier(); });
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), 1.5f);
    EXPECT_FLOAT_EQ(seenByLaterListener, 1.5f);
    upgrades->MakeUpgrade(UpgradeType::LiftSpeed, true);
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), 1.5f);
    // Two more bring Earnings to level 4, its maximum, worth 1 + 0.5 x 3 = 2.5.
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
    connection.Disconnect();
    // Saved before the restart, since the level expected afterwards has to come from the file.
    ASSERT_TRUE(LocalData().SaveDataFile());

    // After a restart the multiplier is the saved level's value from the start.
    host.Restart();
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), 1);
    // The old pointers belong to services from before the restart, so all three are fetched again.
    staticData = &RegisterDataServices();
    Configure();
    Register();
    ASSERT_EQ(Level(UpgradeType::Earnings), 4);
    // No upgrade was made since the restart; building the services is enough to set the
    // multiplier.
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), 2.5f);
}

TEST_F(UpgradesServiceTest, WithoutAnEarningsValueTheMultiplierStaysNeutral) {
    auto& earnings = staticData->MainGameConfig().upgradeConfigs[1];
    ASSERT_EQ(earnings.upgradeType, UpgradeType::Earnings);
    earnings.calculationDatas.erase(earnings.calculationDatas.begin()); // the RealValue entry
    // Puts a known value in place before Register builds the services anew from the shortened
    // configuration.
    GlobalVariables::massModifier() = 1;
    Register();
    upgrades->MakeUpgrade(UpgradeType::Earnings, true);
    // GetValue yields 0 for a missing entry, but the multiplier has to keep its 1 instead of
    // taking that zero over.
    EXPECT_FLOAT_EQ(GlobalVariables::massModifier(), 1);
}
