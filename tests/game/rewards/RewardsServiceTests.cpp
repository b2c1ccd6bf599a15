/*
 * Sends rewards to a label as flying icons on a host stepped by hand, and checks the number of
 * icons, the texts the label passes through and the currency granted at the end. The flight
 * coroutine is started on flightHost, while the boot object runs the icons, so the tests can
 * destroy the former in mid-flight and still expect the payment. Currency amounts are compared
 * with a starting value, and currencyAdded, fed by the service's event, shows whether a reward was
 * granted once, twice or not at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Content/Templates/Templates.h"
#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "Scripts/MyServices/Rewards/RewardsService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "engine/Component.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/TestHost.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// Hosts a flight as the level manager does; its scene object may go away mid-flight.
class FlightHost : public engine::Component {};

// The services a flight uses, the boot object that runs the icons and a money label.
class RewardsFixture : public ::testing::Test {
protected:
    // Order matters here. The host is declared before config and so exists when
    // RegisterDataServices runs, and that call has to come before the currency and screens
    // services, which are handed the StaticDataService.
    RewardsFixture() : config(RegisterDataServices().MainGameConfig()) {
        boot = TestBootObject::Create();
        // The boot object has to outlive a scene change, because it keeps the icons running.
        engine::Object::DontDestroyOnLoad(boot->gameObject());
        Templates::RegisterRewardTemplates();
        auto& services = AllServices::Container();
        services.RegisterSingle<CurrencyService>(
            std::make_shared<CurrencyService>(services.Single<StaticDataService>()));
        services.RegisterSingle<ScreensService>(
            std::make_shared<ScreensService>(services.Single<StaticDataService>()));
        services.RegisterSingle<RewardsService>(std::make_shared<RewardsService>());
        currency = services.Single<CurrencyService>();
        rewards = services.Single<RewardsService>();
        label = engine::GameObject::Create("MoneyText")->AddComponent<engine::Text>();
        flightHost = engine::GameObject::Create("Level")->AddComponent<FlightHost>();
        eventConnection = currency->CurrencyAdded().Connect([this](CurrencyID) { ++currencyAdded; });
    }

    // Takes effect for flights started afterwards. With -1 the number of icons follows the reward
    // amount, while zero or another negative number such as -7 gives no icons.
    void SetPackAmount(RewardType type, int packAmount) {
        for (auto& content : config.uiGeneralConfig.rewardsConfig.rewardContents)
            if (content.rewardType == type)
                content.packAmount = packAmount;
    }

    // Icons shown or hidden, but not those kept idle for the next flight.
    int IconsAlive() {
        return static_cast<int>(engine::FindObjectsOfType<FloatingReward>(true).size()) -
               rewards->IdleIcons();
    }

    // Steps frame by frame, noting each new label text.
    std::vector<std::string> FlyAndRecord(double seconds) {
        std::vector<std::string> texts;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            // The text is read before the frame is stepped, so a change made by the last step goes
            // unrecorded; pass a time longer than the flight. Repeated and empty texts are
            // skipped, and a destroyed label is left alone.
            if (label && (texts.empty() || texts.back() != label->text()) && !label->text().empty())
                texts.push_back(label->text());
            host.Step();
        }
        return texts;
    }

    engine::TestHost host;
    MainGameConfig& config;
    TestBootObject* boot = nullptr;
    CurrencyService* currency = nullptr;
    RewardsService* rewards = nullptr;
    // A Ref tests false once its object is destroyed, which lets a test find out that it needs a
    // new label or host.
    engine::Ref<engine::Text> label;
    engine::Ref<FlightHost> flightHost;
    engine::ScopedConnection eventConnection;
    int currencyAdded = 0;
};
} // namespace

TEST_F(RewardsFixture, ASaleCountsTheLabelUpAndGrantsOnceTheLastIconLands) {
    SetPackAmount(RewardType::Money, -1);
    // The final false keeps this deposit from raising CurrencyAdded, so the count of 1 below
    // belongs to the reward.
    currency->AddCurrency(CurrencyID::Money, 40, nullptr, false);
    flightHost->StartCoroutine(rewards->RewardingRoutine(RewardType::Money, label.get(), 25));
    // No frame has been stepped yet: starting the coroutine already creates the icons, but the
    // money must stay at 40 until they land.
    EXPECT_EQ(IconsAlive(), 20); // ten that fly, ten that mark their start
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 40.0f);

    const auto texts = FlyAndRecord(2.0);
    std::vector<std::string> expected;
    // Ten icons share 25, so each landing adds 2.5 to the label: 42.5, 45, and so on up to 65.
    for (int i = 1; i <= 10; ++i)
        expected.push_back(ToUiFormat(40 + 2.5f * static_cast<float>(i)));
    EXPECT_EQ(texts, expected);
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 65.0f);
    EXPECT_EQ(currencyAdded, 1);
    EXPECT_EQ(IconsAlive(), 0);
}

TEST_F(RewardsFixture, IconsStartNearTheirAnchorAndFirstBackAwayFromTheLabel) {
    SetPackAmount(RewardType::Money, -1);
    label->transform()->SetPosition({400, 300, 0});
    flightHost->StartCoroutine(rewards->RewardingRoutine(RewardType::Money, label.get(), 25));
    std::vector<std::pair<FloatingReward*, float>> shown;
    for (auto* icon : engine::FindObjectsOfType<FloatingReward>()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
        ASSERT_NE(rect, nullptr);
        // Icons are scattered within 99 units of their anchor; the extra 0.001 absorbs rounding.
        EXPECT_LE(rect->anchoredPosition().magnitude(), 99.001f);
        // Picks the ten flying icons out of the twenty; those that mark a start have no enabled
        // image.
        if (icon->image && icon->image->enabled())
            shown.emplace_back(icon, engine::Vector3::Distance(icon->transform()->position(),
                                                               label->transform()->position()));
    }
    ASSERT_EQ(shown.size(), 10u);
    host.AdvanceSeconds(0.2);
    int away = 0;
    for (const auto& [icon, before] : shown) {
        const float now =
            engine::Vector3::Distance(icon->transform()->position(), label->transform()->position());
        // An icon that has not set off yet passes this too, which is why at least one must have
        // moved measurably away below.
        EXPECT_GE(now, before - 1e-3f);
        away += now > before + 1e-3f ? 1 : 0;
    }
    EXPECT_GT(away, 0);
}

TEST_F(RewardsFixture, IconCountFollowsThePackAmount) {
    const struct {
        // With -1 there is one icon for each whole unit, at most ten: 3.7 gives 3 and 500 gives
        // 10. The fraction is not paid either, so 3.7 grants 3 and 0.5 grants nothing. A fixed
        // pack amount changes the icons but not the sum.
        int packAmount;
        float amount;
        int icons;
        float granted;
    } cases[] = {{-1, 3.7f, 3, 3}, {4, 1000, 4, 1000}, {-1, 500, 10, 500},
                 {0, 50, 0, 50},   {-1, 0.5f, 0, 0},   {-7, 20, 0, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packAmount) + " / " + std::to_string(c.amount));
        SetPackAmount(RewardType::Money, c.packAmount);
        const float before = currency->GetCurrencyAmount(CurrencyID::Money);
        EXPECT_EQ(rewards->PacksAmount(RewardType::Money, c.amount), c.icons);
        const int added = currencyAdded;
        flightHost->StartCoroutine(rewards->RewardingRoutine(RewardType::Money, label.get(), c.amount));
        // Every flying icon has a second one marking its start.
        EXPECT_EQ(IconsAlive(), 2 * c.icons);
        // Nothing flies: granted at once, never divided by zero.
        if (c.icons == 0) {
            EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money) - before, c.granted);
        }
        host.AdvanceSeconds(2);
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money) - before, c.granted);
        // The event comes once per reward even when the granted amount is 0, as with 0.5.
        EXPECT_EQ(currencyAdded - added, 1);
    }
}

TEST_F(RewardsFixture, AFlightCutShortStillGrantsExactlyOnce) {
    const struct {
        const char* what;
        bool destroyHost;
        bool destroyLabel;
    } cases[] = {{"scene change", true, false}, {"label gone", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have destroyed the label or the host, so they are replaced before
        // the next flight.
        if (!label)
            label = engine::GameObject::Create("MoneyText")->AddComponent<engine::Text>();
        if (!flightHost)
            flightHost = engine::GameObject::Create("Level")->AddComponent<FlightHost>();
        const float before = currency->GetCurrencyAmount(CurrencyID::Money);
        const int added = currencyAdded;
        flightHost->StartCoroutine(rewards->RewardingRoutine(RewardType::Money, label.get(), 100));
        // Long enough for icons to be under way, short enough that the reward has not been
        // granted.
        host.AdvanceSeconds(0.2);
        if (c.destroyHost)
            engine::Object::Destroy(flightHost->gameObject());
        if (c.destroyLabel)
            engine::Object::Destroy(label->gameObject());
        host.AdvanceSeconds(3);
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money) - before, 100.0f);
        EXPECT_EQ(currencyAdded - added, 1);
        EXPECT_EQ(IconsAlive(), 0);
    }
}

TEST_F(RewardsFixture, PendingRewardsTakenEarlyArePaidOnceAndStopCountingTheLabel) {
    SetPackAmount(RewardType::Money, 4);
    currency->AddCurrency(CurrencyID::Money, 10, nullptr, false);
    // Ties the label to the currency service, which then writes the real total into it when the
    // reward is taken.
    currency->AddCurrencyText(CurrencyID::Money, label.get());
    flightHost->StartCoroutine(rewards->RewardingRoutine(RewardType::Money, label.get(), 100));
    host.AdvanceSeconds(0.1);
    // Pays the whole 100 at once, without waiting for the four icons.
    rewards->TakePendingRewards();
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 110.0f);
    EXPECT_EQ(currencyAdded, 1);
    EXPECT_EQ(label->text(), "110");

    const auto texts = FlyAndRecord(2.0);
    // Icons that went on counting would add 25 at a time and show texts such as 35 or 60 here.
    EXPECT_EQ(texts, std::vector<std::string>{"110"});
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 110.0f);
    EXPECT_EQ(currencyAdded, 1);
    EXPECT_EQ(IconsAlive(), 0);
    // Nothing is left to take.
    rewards->TakePendingRewards();
    EXPECT_EQ(currencyAdded, 1);
}

TEST_F(RewardsFixture, TakeRewardAddsWholeUnits) {
    // The fraction is cut off, not rounded: 2.9 adds 2.
    rewards->TakeReward(Reward(RewardType::Tickets, 2.9f));
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Tickets), 2.0f);
    EXPECT_EQ(currencyAdded, 1);
    rewards->TakeRewards({Reward(RewardType::Money, 2.9f), Reward(RewardType::Unknown, 50)});
    EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), 2.0f);
    // Still 1: unlike TakeReward, the list version adds the money without raising the event, and
    // it passes over the Unknown entry.
    EXPECT_EQ(currencyAdded, 1);
    // A value outside the enum is an error, whereas Unknown in a list is merely skipped.
    EXPECT_THROW(rewards->TakeReward(Reward(static_cast<RewardType>(5), 1)), std::out_of_range);
}

TEST_F(RewardsFixture, TicketFlightsCleanUpTheirIcons) {
    auto* counter = engine::GameObject::Create("TicketsCounter");
    // This call needs no coroutine host; its icon exists at once and must be gone within 0.6 s.
    rewards->MoveTicketPart(RewardType::Tickets, label.get(), counter);
    EXPECT_EQ(IconsAlive(), 1);
    host.AdvanceSeconds(0.6);
    EXPECT_EQ(IconsAlive(), 0);

    flightHost->StartCoroutine(rewards->MoveTickets(RewardType::Tickets, label.get(), 1, counter, nullptr));
    host.AdvanceSeconds(0.8);
    // The counter is hidden by the flight itself, so a caller that wants to use it again has to
    // show it.
    EXPECT_FALSE(counter->activeSelf());
    host.AdvanceSeconds(1);
    EXPECT_EQ(IconsAlive(), 0);
}
