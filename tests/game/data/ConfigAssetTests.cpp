/*
 * Checks the authored game configuration and the readers that turn its JSON into typed data. The
 * fixture loads the shipped configuration through the data services, and its tests look for
 * complete content and a sound balance of prices, incomes and lift times. The remaining tests feed
 * small JSON texts or temporary asset files to the readers and try defaults, bad input, references
 * between assets and index limits. A balance test recomputes upgrade values with its own formulas,
 * so those must agree with the ones the game uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "Scripts/Configs/ConfigJson.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Configs/SportObjectsData.h"
#include "engine/AtomicFile.h"
#include "engine/PlayerPrefs.h"
#include "engine/TestHost.h"
#include "game/data/GameDataTestSupport.h"

namespace {
struct AuthoredConfigTest : ::testing::Test {
    // Declared before the pointer and built before SetUp, because the services are registered
    // inside a running host.
    engine::TestHost host;
    MainGameConfig* config = nullptr;
    void SetUp() override { config = &RegisterDataServices().MainGameConfig(); }

    // Finds the calculation by upgrade type and then by value type, and returns a reference into
    // the loaded configuration. A missing pair throws, so the test fails there and does not go on
    // with made-up numbers.
    const UpgradeCalculationData& Calculation(UpgradeType type, UpgradeValueType valueType) {
        for (const auto& upgrade : config->upgradeConfigs)
            if (upgrade.upgradeType == type)
                for (const auto& data : upgrade.calculationDatas)
                    if (data.upgradeValueType == valueType)
                        return data;
        throw std::logic_error("no such calculation");
    }
    // The authored value formulas, at a level.
    static float ValueAt(const UpgradeCalculationData& d, int level) {
        switch (d.calculationType) {
        // Growth counts from level 0, so level 1 is already one step up: an initial 10 at rate 0.5
        // gives 15.
        case UpgradeCalculationType::Exponential:
            return d.initValue * std::pow(1 + d.rate, static_cast<float>(level));
        // Here level 1 is the initial value itself, and the rate is the whole factor: an initial
        // 10 at rate 0.5 gives 2.5 at level 3.
        case UpgradeCalculationType::Geometric:
            return d.initValue * std::pow(d.rate, static_cast<float>(level - 1));
        // A fixed amount is added for each level after the first: an initial 10 at rate 0.5 gives
        // 11 at level 3.
        case UpgradeCalculationType::Arithmetic:
            return d.initValue + d.rate * (level - 1);
        // A calculation type without a formula here stops the test, so new types need a case
        // before their values can be checked.
        default:
            throw std::logic_error("not authored here");
        }
    }
};
} // namespace

TEST_F(AuthoredConfigTest, EveryHeldAssetIsLoaded) {
    const PlayersConfig& players = config->playersConfig;
    EXPECT_GE(players.playerItemConfigs.size(), 10u);
    EXPECT_FALSE(players.playerSkinConfigsIP.empty());
    EXPECT_FALSE(players.playerSkinConfigsNoIP.empty());
    EXPECT_GT(players.massToHeightModifier, 0);
    EXPECT_EQ(players.heightGainCurve.length(), 2);
    EXPECT_FLOAT_EQ(players.heightGainCurve.Evaluate(0), 1.0f);
    EXPECT_GT(players.rwHeightGainCurve.Evaluate(1),
              players.heightGainCurve.Evaluate(1)); // boosters grow more
    EXPECT_EQ(config->upgradeConfigs.size(), 3u);
    EXPECT_FALSE(config->battleConfig.battleEnemiesIP.empty());
    // One saved opponent index is used with whichever list is active, so both lists need the same
    // length for an index to stay valid in either.
    EXPECT_EQ(config->battleConfig.battleEnemiesIP.size(), config->battleConfig.battleEnemiesNoIP.size());
    EXPECT_FALSE(config->uiGeneralConfig.dailyRewardPackConfig.dayConfigs.empty());
    EXPECT_NE(config->uiGeneralConfig.rewardsConfig.GetRewardContent(RewardType::Money), nullptr);
    EXPECT_NE(config->uiGeneralConfig.rewardsConfig.GetRewardContent(RewardType::Tickets), nullptr);
    EXPECT_NE(config->boostersPackConfig.GetBoosterConfig(BoosterType::DoubleMass), nullptr);
    EXPECT_EQ(config->boostersPackConfig.GetBoosterPlankTypes().size(), 4u);
    EXPECT_GT(config->levelRewardCycle, 0);
    EXPECT_GT(config->screenShowDuration, 0);
    EXPECT_EQ(config->rewardedButtonConfig.MinLevelToShow(), 4);
    EXPECT_FALSE(config->rewardedButtonConfig.ButtonsData().empty());

    for (ScreenID id : {ScreenID::InGameScreen, ScreenID::DailyRewardsScreen, ScreenID::LevelRewardScreen,
                        ScreenID::BoosterOfferScreen, ScreenID::StoreScreen, ScreenID::UpgradeScreen,
                        ScreenID::BattleLobbyScreen, ScreenID::BattleScreen, ScreenID::BattleResultScreen,
                        ScreenID::AdNotifierScreen}) {
        // Entries are counted, not just searched for, so a screen listed twice fails as well as
        // one that is absent.
        int entries = 0;
        for (const auto& entry : config->screensConfig.screens)
            entries += entry.screenID == id;
        EXPECT_EQ(entries, 1) << static_cast<int>(id);
    }
}

TEST_F(AuthoredConfigTest, StoreItemsAreReadAsTheirCategorysItemType) {
    const auto& store = config->uiGeneralConfig.storeScreenConfig;
    const auto* characters = store.GetCategory(StoreCategoryType::Character);
    const auto* hats = store.GetCategory(StoreCategoryType::Hat);
    const auto* skins = store.GetCategory(StoreCategoryType::Skin);
    ASSERT_TRUE(characters && hats && skins);
    for (const auto& item : characters->items) {
        // The items are held through a base type; the cast shows that the reader built the type
        // belonging to the category.
        auto* character = dynamic_cast<CharacterStoreItemConfig*>(item.get());
        ASSERT_NE(character, nullptr) << item->id;
        EXPECT_FALSE(character->Config.prefab.empty());
    }
    auto* noHat = dynamic_cast<HatStoreItemConfig*>(hats->GetItemConfig("hat_0"));
    ASSERT_NE(noHat, nullptr);
    EXPECT_TRUE(noHat->isEmpty);
    EXPECT_EQ(noHat->Name, CharacterHatName::Empty);
    auto* gold = dynamic_cast<SkinStoreItemConfig*>(skins->GetItemConfig("skin_1"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Skin, SkinType::Gold);
    // Ids are matched with case, so a capital letter finds nothing and the lookup answers null.
    EXPECT_EQ(skins->GetItemConfig("Skin_1"), nullptr);
    // The authored price is what the money strategy restores.
    for (const auto& item : characters->items) {
        // Clearing the cost first makes sure the value compared below was put there by SetCost and
        // was not simply left over.
        item->cost = 0;
        item->SetCost();
        EXPECT_EQ(item->cost, item->cachedCost);
    }
}

TEST_F(AuthoredConfigTest, TheFirstSportObjectPaysForTheSecondWithinAMinuteOfAutomaticLifts) {
    const PlayersConfig& players = config->playersConfig;
    const float price = players.playerItemConfigs.at(1).price;
    const float perLift = players.playerItemConfigs.at(0).massIncome; // earnings multiplier 1 at the start
    // The level lifts at the lift-speed value one level above the bought one.
    const float liftSeconds = ValueAt(Calculation(UpgradeType::LiftSpeed, UpgradeValueType::RealValue), 2);
    // Lifts come whole, so the count is rounded up: a price of 100 at 3 per lift takes 34 lifts,
    // as 33 earn only 99. Each lift costs the automatic delay plus its own duration.
    const float seconds = std::ceil(price / perLift) * (players.autoLiftDelay + liftSeconds);
    EXPECT_LE(seconds, 60.0f);
    EXPECT_GE(seconds, 15.0f); // and it is not given away
}

TEST_F(AuthoredConfigTest, EveryBattleOpponentCanBeOutliftedWithUpgrades) {
    const auto& speed = Calculation(UpgradeType::LiftSpeed, UpgradeValueType::RealValue);
    const int maxLevel = config->upgradeConfigs[0].maxLevel + 1;
    const auto& enemies = config->battleConfig.battleEnemiesIP;
    // The first opponent is beaten without any upgrade; every one at the top level.
    EXPECT_GT(enemies.front().liftDuration, ValueAt(speed, 1));
    for (const auto& enemy : enemies)
        EXPECT_GT(enemy.liftDuration, ValueAt(speed, maxLevel));
    // Lift speed values fall level by level and upgrades get dearer.
    const auto& cost = Calculation(UpgradeType::LiftSpeed, UpgradeValueType::Cost);
    // Each level is compared with the next one, so the loop stops one short and the last pair ends
    // exactly at maxLevel.
    for (int level = 1; level < maxLevel; ++level) {
        EXPECT_LT(ValueAt(speed, level + 1), ValueAt(speed, level));
        EXPECT_GT(ValueAt(cost, level + 1), ValueAt(cost, level));
    }
    EXPECT_GT(config->battleConfig.battleDuration, 0);
}

TEST_F(AuthoredConfigTest, SportObjectsGetHeavierAndDearer) {
    const auto& items = config->playersConfig.playerItemConfigs;
    // Starts at the second entry because each is compared with the one before. Equal values fail
    // too, so the order of the list is also the order of progress.
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_GT(items[i].massIncome, items[i - 1].massIncome) << i;
        EXPECT_GT(items[i].price, items[i - 1].price) << i;
    }
}

TEST(ConfigJsonTest, VectorsAndColoursReadInBothForms) {
    EXPECT_EQ(engine::Json::parse("[1.5, -2]").get<engine::Vector2>(), engine::Vector2(1.5f, -2));
    // A component left out of the object form reads as 0.
    EXPECT_EQ(engine::Json::parse(R"({"y": 3})").get<engine::Vector2>(), engine::Vector2(0, 3));
    const auto c = engine::Json::parse(R"("#FF000080")").get<engine::Color>();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    // An omitted alpha reads as 1, so a colour given by its channels alone is opaque.
    EXPECT_FLOAT_EQ(engine::Json::parse(R"({"r": 0.5})").get<engine::Color>().a, 1);
    // Text that is not a hex colour and an array of the wrong length must throw, so a typing
    // mistake in an asset cannot pass as a default value.
    EXPECT_ANY_THROW(engine::Json::parse(R"("red")").get<engine::Color>());
    EXPECT_ANY_THROW(engine::Json::parse("[1, 2, 3]").get<engine::Vector2>());
}

TEST(ConfigJsonTest, HeldAssetsAreReadFromTheirFilesAndLoopsAreRefused) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("lg-h6-loop-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Removes anything an earlier run left under the same name, so only the two files written
    // below exist.
    std::filesystem::remove_all(dir);
    // This asset holds a reference to itself, the shortest possible loop.
    engine::WriteFileAtomically(dir / "Configs" / "Loop.json", R"({"inner": {"$asset": "Configs/Loop"}})");
    engine::WriteFileAtomically(dir / "Configs" / "Leaf.json", R"({"increaseHeightAmount": 1.25})");
    {
        // The host lives only inside this block, so it is gone before the folder it reads assets
        // from is deleted.
        engine::TestHost::Options options;
        options.assetsDir = dir;
        engine::TestHost host(options);
        // The same leaf is referenced twice side by side. That is allowed; only an asset met again
        // inside its own expansion counts as a loop.
        auto held = engine::Json::parse(
            R"({"list": [{"$asset": "Configs/Leaf"}], "one": {"$asset": "Configs/Leaf"}})");
        const engine::Json expanded = ConfigAssets::Expand(held);
        EXPECT_FLOAT_EQ(expanded["list"][0].get<AIConfig>().increaseHeightAmount, 1.25f);
        EXPECT_FLOAT_EQ(expanded["one"].get<AIConfig>().increaseHeightAmount, 1.25f);
        try {
            ConfigAssets::Expand(engine::Json::parse(R"({"$asset": "Configs/Loop"})"));
            ADD_FAILURE() << "a loop was expanded";
        } catch (const std::runtime_error& e) {
            // The error has to name the asset, so that whoever edits the files can find the loop.
            EXPECT_NE(std::string(e.what()).find("Configs/Loop"), std::string::npos);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(RewardedButtonConfigTest, TheStoredStepIsKeptInsideTheLadder) {
    engine::TestHost host;
    auto config = engine::Json::parse(R"({"buttonsData": [{"value": 2}, {"value": 3}, {"value": 5}]})")
                      .get<RewardedButtonConfig>();
    EXPECT_EQ(config.MinLevelToShow(), 4);
    EXPECT_EQ(config.RewardedLevelIndex(), 0);
    // Three buttons give the indexes 0 to 2, so 7 is cut to 2 before it is stored, and -1 further
    // down becomes 0.
    config.SetRewardedLevelIndex(7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RewardedLevelIndex"), 2);
    EXPECT_EQ(config.GetButtonData().value, 5);
    config.SetRewardedLevelIndex(-1);
    EXPECT_EQ(config.RewardedLevelIndex(), 0);
    EXPECT_EQ(config.GetButtonData().value, 2);
    // Writing the preference directly goes round the setter's limit, so reading has to apply the
    // limit too: 9 still selects the last button, with value 5.
    engine::PlayerPrefs::SetInt("RewardedLevelIndex", 9); // left by a longer ladder
    EXPECT_EQ(config.GetButtonData().value, 5);
    // The lifetime is random, so repeated draws are checked against the range, both ends included.
    for (int i = 0; i < 50; ++i) {
        const float life = config.GetRandomButtonLifetime();
        EXPECT_GE(life, 30.0f);
        EXPECT_LE(life, 120.0f);
    }
    // With no buttons there is no valid index at all, even though 9 is still stored; the answer is
    // then a button with value 1.
    RewardedButtonConfig none;
    EXPECT_EQ(none.GetButtonData().value, 1);
}

TEST(SportObjectsDataTest, LooksUpByIndexAndByEntry) {
    SportObjectsData data;
    data.SportObjects = {{"A", 1, 0, ""}, {"B", 2, 10, ""}};
    EXPECT_EQ(data.GetWithIndex(1)->playerSportObjectPrefab, "B");
    // An index past either end answers null instead of reading outside the list, so callers have
    // to check the result.
    EXPECT_EQ(data.GetWithIndex(2), nullptr);
    EXPECT_EQ(data.GetWithIndex(-1), nullptr);
    EXPECT_EQ(data.GetIndex(data.SportObjects[1]), 1);
    // This entry has the same two numbers as "A" and differs only in its prefab name, so matching
    // on the numbers alone would wrongly give 0.
    EXPECT_EQ(data.GetIndex(PlayerSportObjectConfig{"C", 1, 0, ""}), -1);
}
