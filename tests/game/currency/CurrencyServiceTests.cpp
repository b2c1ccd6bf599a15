/*
 * Checks how currency amounts are stored, announced and shown on labels, using the service over
 * freshly registered data services. Amounts live as entries in the saved data, and a null data
 * holder in AddCurrency means the service's own saved game. The last argument of AddCurrency
 * decides whether the change event is raised, and bound labels refresh through that event. The
 * tests therefore pass false to set a balance up quietly and true where labels or listeners must
 * react.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Scripts/Data/DataHolder.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/data/GameDataTestSupport.h"

namespace {
class CurrencyServiceTest : public ::testing::Test {
protected:
    // Also called in the middle of a test after a host restart, where it replaces the data and
    // currency pointers left over from the previous run.
    void SetUp() override {
        staticData = &RegisterDataServices();
        AllServices::Container().RegisterSingle<CurrencyService>(
            std::make_shared<CurrencyService>(staticData));
        currency = AllServices::Container().Single<CurrencyService>();
    }

    // The starting text is one the service would not write, so a label that shows an amount must
    // have been written by the binding or a refresh.
    engine::Text* MakeLabel(const char* name = "Label") {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText("unset");
        return text;
    }

    engine::TestHost host;
    StaticDataService* staticData = nullptr;
    CurrencyService* currency = nullptr;
};
} // namespace

// A sum below zero is clamped: 30 - 50 gives 0, not -20. The case 1e30 + 1e30 shows that large
// sums still within the float range are kept.
TEST_F(CurrencyServiceTest, AmountsAddAndNeverGoBelowZero) {
    const struct {
        float held;
        float added;
        float expected;
    } cases[] = {
        {30, -50, 0}, {0, 5, 5}, {10, -3, 7}, {0, -1, 0}, {2.5f, 0.25f, 2.75f}, {1e30f, 1e30f, 2e30f},
    };
    for (const auto& c : cases) {
        // All cases share one service, so each starts from zero before its held amount is added.
        currency->ResetCurrencyAmount(CurrencyID::Money);
        currency->AddCurrency(CurrencyID::Money, c.held, nullptr, false);
        currency->AddCurrency(CurrencyID::Money, c.added, nullptr, false);
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Money), c.expected)
            << c.held << " + " << c.added;
    }
}

// A bad amount must leave the balance as it was and log one warning. The last case adds two finite
// values whose sum overflows to infinity, so checking the argument alone would not be enough: the
// result has to be checked as well.
TEST_F(CurrencyServiceTest, AnAmountThatIsNotFiniteIsIgnoredAndTheGameStillSavesAndLoads) {
    const float inf = std::numeric_limits<float>::infinity();
    const float max = std::numeric_limits<float>::max();
    const struct {
        const char* what;
        float held, added;
    } cases[] = {
        {"not a number", 4, std::nanf("")},
        {"infinity", 4, inf},
        {"minus infinity", 4, -inf},
        {"a sum beyond the float range", max, max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        currency->ResetCurrencyAmount(CurrencyID::Mass);
        currency->AddCurrency(CurrencyID::Mass, c.held, nullptr, false);
        // Capturing starts after the held amount is added, so the one warning counted below
        // belongs to the bad add.
        engine::LogCapture log;
        currency->AddCurrency(CurrencyID::Mass, c.added, nullptr, true);
        EXPECT_FLOAT_EQ(currency->GetCurrencyAmount(CurrencyID::Mass), c.held);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

        // The saved game reads back in the next run.
        ASSERT_TRUE(LocalData().SaveDataFile());
        host.Restart();
        StaticDataService& back = RegisterDataServices();
        // A balance is not below zero, so -1 remains only if the saved file has no entry for this
        // currency, and the comparison then fails.
        float amount = -1;
        for (const auto& e : back.DataHolder().currencyData.currencyEntities)
            if (e.currencyID == CurrencyID::Mass)
                amount = e.amount;
        EXPECT_FLOAT_EQ(amount, c.held);
        // The restart ended the run that the fixture's pointers belonged to, so they are renewed
        // before the next case uses them.
        SetUp();
    }
}

// Reading is not free of side effects: the first read of a currency without an entry appends one
// at zero. Code that loops over the entries must not read a new currency inside the loop, since
// the vector may reallocate.
TEST_F(CurrencyServiceTest, AnUntouchedCurrencyReadsZeroAndGetsItsEntry) {
    auto& entities = staticData->DataHolder().currencyData.currencyEntities;
    auto before = entities.size();
    EXPECT_EQ(currency->GetCurrencyAmount(CurrencyID::GrabTicketProgress), 0);
    ASSERT_EQ(entities.size(), before + 1);
    EXPECT_EQ(entities.back().currencyID, CurrencyID::GrabTicketProgress);
    // A second read finds the same entry.
    currency->GetCurrencyAmount(CurrencyID::GrabTicketProgress);
    EXPECT_EQ(entities.size(), before + 1);
}

// With a holder given, the amount goes to that holder alone, and the service's own balance for the
// same currency stays at 0.
TEST_F(CurrencyServiceTest, AnotherSavedGameCanBeGiven) {
    DataHolder other;
    currency->AddCurrency(CurrencyID::Tickets, 2, &other, false);
    EXPECT_EQ(currency->GetCurrencyAmount(CurrencyID::Tickets), 0);
    ASSERT_FALSE(other.currencyData.currencyEntities.empty());
    EXPECT_FLOAT_EQ(other.currencyData.currencyEntities.back().amount, 2);
}

// Listeners may read a bound label and find the new amount there. The label is bound before the
// test connects its listener, and the listener stores the label's text at the moment it runs.
TEST_F(CurrencyServiceTest, TheEventIsRaisedOnlyWhenAskedAndLabelsRefreshFirst) {
    auto* label = MakeLabel();
    currency->AddCurrencyText(CurrencyID::Mass, label);
    std::vector<std::string> seenByListener;
    std::vector<CurrencyID> raised;
    auto connection = currency->CurrencyAdded().Connect([&](CurrencyID id) {
        raised.push_back(id);
        seenByListener.push_back(label->text());
    });

    currency->AddCurrency(CurrencyID::Mass, 5, nullptr, false);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(label->text(), "0"); // not refreshed without the event

    // Raising the event by hand is enough to refresh the label, which reads the 5 stored quietly
    // above.
    currency->CurrencyAdded().Raise(CurrencyID::Mass);
    EXPECT_EQ(label->text(), "5");

    currency->AddCurrency(CurrencyID::Mass, 1500, nullptr, true);
    // Two raises so far: the one by hand and the one from this add. The balance is 5 + 1500 =
    // 1505, shown as 1.51K.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised.back(), CurrencyID::Mass);
    // The bound label already showed the new amount when the later listener ran.
    EXPECT_EQ(seenByListener.back(), "1.51K");
    // The listener captures local variables by reference, so it is disconnected before they go out
    // of scope.
    connection.Disconnect();
}

TEST_F(CurrencyServiceTest, BindingShowsTheAmountAtOnceAndOnlyItsCurrencyRefreshes) {
    currency->AddCurrency(CurrencyID::Tickets, 3, nullptr, false);
    auto* tickets = MakeLabel("Tickets");
    auto* money = MakeLabel("Money");
    currency->AddCurrencyText(CurrencyID::Tickets, tickets);
    currency->AddCurrencyText(CurrencyID::Money, money);
    EXPECT_EQ(tickets->text(), "3");
    EXPECT_EQ(money->text(), "0");

    currency->AddCurrency(CurrencyID::Money, 0.5f, nullptr, true);
    EXPECT_EQ(money->text(), "0.5");
    // This text differs from the real balance of 3, so a refresh that reached labels of other
    // currencies would overwrite it and be noticed.
    tickets->SetText("kept");
    currency->AddCurrency(CurrencyID::Money, 1, nullptr, true);
    EXPECT_EQ(tickets->text(), "kept");

    // The balance goes on to 11.5 while the label keeps the 2 it showed at 1.5.
    currency->RemoveCurrencyText(CurrencyID::Money, money);
    currency->AddCurrency(CurrencyID::Money, 10, nullptr, true);
    EXPECT_EQ(money->text(), "2"); // unbound: keeps what it showed (1.5 rounds away from zero)
    // Unbinding from a currency with no list, or a label never bound, is harmless.
    currency->RemoveCurrencyText(CurrencyID::GrabTicketProgress, money);
    currency->RemoveCurrencyText(CurrencyID::Tickets, money);
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Tickets), 1);
}

// A label can die with its parent screen while still bound, so the service has to drop dead labels
// itself when it refreshes. Both moments are tried: in the frame of the destroy, and after a step
// has freed the object.
TEST_F(CurrencyServiceTest, LabelsOfDestroyedScreensAreDroppedNotTouched) {
    auto* screen = engine::GameObject::CreateWith<engine::RectTransform>("Screen");
    auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Money", screen->transform())
                      ->AddComponent<engine::Text>();
    auto* kept = MakeLabel("Kept");
    currency->AddCurrencyText(CurrencyID::Money, label);
    currency->AddCurrencyText(CurrencyID::Money, kept);

    // Destroyed without unbinding, as closing every screen at once does.
    engine::Object::Destroy(screen);
    currency->AddCurrency(CurrencyID::Money, 7, nullptr, true); // same frame: already dead
    host.Step();
    currency->AddCurrency(CurrencyID::Money, 1, nullptr, true); // after the memory is gone
    // 7 + 1 = 8 shows that the dead label did not stop the refresh from reaching the live one
    // bound after it.
    EXPECT_EQ(kept->text(), "8");
    EXPECT_EQ(currency->BoundTextsCount(CurrencyID::Money), 1);
}
