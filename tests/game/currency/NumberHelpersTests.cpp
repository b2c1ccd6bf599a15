/*
 * Pins the results of the helpers that convert, format and ease numbers for the game and its
 * screens. The helpers are static and take their factors from the main game config, so the fixture
 * registers the data services and sets round factors before each test. Two settings outlive a
 * test, the plank modifier source and the current culture, and are put back afterwards. Expected
 * values follow from those factors, so changing one in SetUp changes the results of several tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Scripts/Data/Reward.h"
#include "Scripts/Helpers/CalculationHelper.h"
#include "Scripts/Helpers/ConvertHelper.h"
#include "Scripts/Helpers/TextHelper.h"
#include "Scripts/Helpers/UIHelper.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "engine/Culture.h"
#include "engine/GameObject.h"
#include "engine/TestHost.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// Gives null if the object has a plain transform, so it is meant for objects created with a
// RectTransform, as the callers here do.
engine::RectTransform* UiRect(engine::GameObject* go) {
    return dynamic_cast<engine::RectTransform*>(go->transform());
}

class NumberHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        staticData = &RegisterDataServices();
        auto& players = staticData->MainGameConfig().playersConfig;
        players.massToHeightModifier = 0.05f;
        players.massToMoneyModifier = 2;
        players.meterToFeetModifier = 3.28f;
    }
    // Both are process-wide. Without this, a multiplier of 3 or a decimal comma would leak into
    // whichever test runs next.
    void TearDown() override {
        ConvertHelper::SetPlankMassModifierSource({});
        engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    }

    engine::TestHost host;
    StaticDataService* staticData = nullptr;
};
} // namespace

// Height is mass times 0.05, so 100 gives 5 and the way back divides. Money goes through mass: 5 /
// 0.05 = 100, times 2 gives 200.
TEST_F(NumberHelpersTest, Conversions) {
    EXPECT_FLOAT_EQ(ConvertHelper::MassToHeight(100), 5);
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(5), 100);
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMoney(5), 200);
    EXPECT_FLOAT_EQ(ConvertHelper::MeterToFeet(10), 32.8f);
    // Without bonus planks every character earns with 1; the MassEarn plank gives its modifier.
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(5, nullptr), 100);
    // The modifier multiplies the converted mass: 100 * 3 = 300. The source is called with the
    // null player here, so a real source has to cope with null too.
    ConvertHelper::SetPlankMassModifierSource([](const PlayerController*) { return 3.0f; });
    EXPECT_FLOAT_EQ(ConvertHelper::HeightToMass(5, nullptr), 300);

    EXPECT_EQ(ConvertHelper::ToCurrencyID(RewardType::Money), CurrencyID::Money);
    EXPECT_EQ(ConvertHelper::ToCurrencyID(RewardType::Tickets), CurrencyID::Tickets);
    EXPECT_EQ(ConvertHelper::ToCurrencyID(RewardType::Unknown), CurrencyID::Unknown);
    EXPECT_EQ(ConvertHelper::ToRewardType(CurrencyID::Tickets), RewardType::Tickets);
    // The mapping is not complete in this direction: Mass has no reward type and becomes Unknown,
    // so callers must handle that value.
    EXPECT_EQ(ConvertHelper::ToRewardType(CurrencyID::Mass), RewardType::Unknown);
}

// Canvas points are measured from the centre, and y is lowered by half the banner's height: 150 /
// 2 = 75. Viewport x = 1 gives (1 - 0.5) * 1080 = 540, and y = 0 gives -0.5 * 1920 - 75 = -1035.
// The depth of 7 has no effect.
TEST_F(NumberHelpersTest, ViewportPointsLandOnTheCanvasAboveTheBanner) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
    root->SetTag(ScreensService::UIRootTag);
    UiRect(root)->SetSizeDelta({1080, 1920});
    staticData->MainGameConfig().adBannerPlaceSize = 150;
    AllServices::Container().RegisterSingle<ScreensService>(std::make_shared<ScreensService>(staticData));

    auto centre = ConvertHelper::ViewportToRectPos({0.5f, 0.5f, 7});
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, -75);
    auto corner = ConvertHelper::ViewportToRectPos({1, 0, 0});
    EXPECT_FLOAT_EQ(corner.x, 540);
    EXPECT_FLOAT_EQ(corner.y, -960 - 75);
}

TEST_F(NumberHelpersTest, Texts) {
    EXPECT_EQ(TextHelper::FormatHeight(10), "32.8ft");
    EXPECT_EQ(TextHelper::FormatHeight(0), "0.0ft");
    EXPECT_EQ(TextHelper::ToPercentageString(0.25f), "25%");
    // 12.5 rounds up to 13, so a half is not cut off or rounded to the even number.
    EXPECT_EQ(TextHelper::ToPercentageString(0.125f), "13%");
    EXPECT_EQ(TextHelper::FormatCurrency(1500.0f, CurrencyID::Money), "1.5K");
    EXPECT_EQ(TextHelper::FormatCurrency(2500, CurrencyID::Tickets), "2.5K");
    EXPECT_EQ(TextHelper::FormatReward(Reward(RewardType::Money, 0.5f)), "0.5");
    // Larger fractions are rounded to whole numbers, as 12.6 to 13, while the 0.5 above keeps its
    // decimal.
    EXPECT_EQ(TextHelper::FormatReward(12.6f, RewardType::Tickets), "13");

    const struct {
        int number;
        const char* ending;
    } endings[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "th"}, {0, "th"}};
    for (const auto& e : endings)
        EXPECT_EQ(TextHelper::ToNumberEnding(e.number), e.ending) << e.number;

    // Height texts follow the current culture, so the same 32.8 is written with a comma here.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::FromName("de-DE"));
    EXPECT_EQ(TextHelper::FormatHeight(10), "32,8ft");
}

// 3725 seconds split into 1 hour, 2 minutes and 5 seconds. A part that is zero is left out, as the
// minutes of 3605, but the seconds remain when nothing else is left. Fractions of a second are
// cut, so 59.9 shows 59. Negative and non-finite times read as zero, and every text ends with a
// space.
TEST_F(NumberHelpersTest, TimeTexts) {
    const struct {
        float sec;
        bool withLetters;
        const char* text;
    } cases[] = {
        {3725, true, "1.00h 2.00m 5.00s "},
        {5, false, "5.00 "},
        {3725, false, "1.00 : 2.00 : 5.00 "},
        {3605, true, "1.00h 5.00s "},
        {59.9f, true, "59.00s "},
        {0, true, "0.00s "},
        {-10, true, "0.00s "},
        {86400 + 61, true, "1.00m 1.00s "}, // whole days are dropped
        {std::nanf(""), true, "0.00s "},
        {INFINITY, false, "0.00 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextHelper::FormatTime(c.sec, c.withLetters), c.text) << c.sec;
}

TEST_F(NumberHelpersTest, Formulas) {
    EXPECT_NEAR(CalculationHelper::EaseInBack(0), 0, 1e-6);
    EXPECT_NEAR(CalculationHelper::EaseInBack(1), 1, 1e-5);
    // About -0.088: the curve dips below zero before it rises, so callers must accept values
    // outside 0 to 1.
    EXPECT_NEAR(CalculationHelper::EaseInBack(0.5f), 2.70158f / 8 - 1.70158f / 4, 1e-6);
    EXPECT_NEAR(CalculationHelper::EaseInOutCirc(0), 0, 1e-6);
    EXPECT_NEAR(CalculationHelper::EaseInOutCirc(0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(CalculationHelper::EaseInOutCirc(1), 1, 1e-6);
    // Milliseconds are cut towards zero: 1234.5 gives 1234 and -1.9 gives -1. Values too large for
    // an int stop at its maximum, and NaN gives 0, since converting either directly would be
    // undefined behaviour.
    EXPECT_EQ(CalculationHelper::ToMilliseconds(1.2345f), 1234);
    EXPECT_EQ(CalculationHelper::ToMilliseconds(-0.0019f), -1);
    EXPECT_EQ(CalculationHelper::ToMilliseconds(1e12f), 2147483647);
    EXPECT_EQ(CalculationHelper::ToMilliseconds(std::nanf("")), 0);
    EXPECT_FLOAT_EQ(CalculationHelper::ConvertToKilometerPerHour(10), 36);
}

// Progress runs from 1 to the cycle length and not from 0, so a multiple of 5 reads as a full 5:
// 10 gives 5, while 12 gives 2. Zero counts as a multiple too.
TEST_F(NumberHelpersTest, LevelCycles) {
    auto& config = staticData->MainGameConfig();
    config.levelRewardCycle = 5;
    const struct {
        int value;
        int progress;
    } cases[] = {{10, 5}, {12, 2}, {1, 1}, {5, 5}, {0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(CalculationHelper::ToLevelCycledRewardProgress(c.value), c.progress) << c.value;
    // A cycle of zero would be a division by zero, so the value comes back unchanged.
    config.levelRewardCycle = 0;
    EXPECT_EQ(CalculationHelper::ToLevelCycledRewardProgress(7), 7);

    config.levelConfigs.resize(4);
    EXPECT_EQ(CalculationHelper::ToCycleLevel(3), 1);
    EXPECT_EQ(CalculationHelper::ToCycleLevel(4), 2);
    config.levelConfigs.clear();
    EXPECT_EQ(CalculationHelper::ToCycleLevel(4), 1); // no division by zero
}

// Five characters at font size 40 give a width of 100, or 20 each. The old width of 10 is replaced
// and the height stays at 70.
TEST_F(NumberHelpersTest, TextRectWidthFollowsTheCharacters) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Label");
    UiRect(go)->SetSizeDelta({10, 70});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(40);
    text->SetText("12345");
    UIHelper::SetupTextRectSize(text);
    EXPECT_FLOAT_EQ(UiRect(go)->sizeDelta().x, 100);
    EXPECT_FLOAT_EQ(UiRect(go)->sizeDelta().y, 70);
}
