/*
 * Drives the running game in simulated time and checks when a booster offer is made, which booster
 * it brings and what the answer leads to. Level offers follow from the held object's index, while
 * timed offers rotate through the pack's entries and need the first tutorial completed. Tests set
 * the saved object index, step the host and call TakeOffer, which waits out the opening delay,
 * answers the screen and returns the type offered. The making of an offer shows at once in
 * BoosterOfferIndex or a level flag; its screen opens only after the delay, so timing checks watch
 * the former.
 */
#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/InGameScreen/BoosterItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"
#include "engine/Input/TestPointer.h"
#include "engine/Rendering/Animator.h"
#include "engine/Rendering/Screen.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "game/boosters/BoostersTestSupport.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace {
// The flag is held as a function returning a reference because BoostersService hands out its
// once-per-run marks that way, so the table can name a mark without reading it early.
struct LevelOfferCase {
    int objectIndex;
    std::size_t entry;
    bool& (*flag)();
};
} // namespace

class BoosterOffersTest : public BoostersTest {
protected:
    // Tests name boosters by their place in the pack, so reordering the pack's types does not
    // break them. A place past the end throws from at().
    BoosterType Entry(std::size_t i) const {
        return Boosters().PackConfig().boosterConfigs.at(i).boosterType;
    }

    // Opens the timed offers as the end of the first tutorial does.
    void CompleteIntroduce() {
        // The record must say the tutorial is done before the routine runs. The assertion at the
        // end returns from this helper only, not from the test that called it.
        Data().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
        engine::Routine routine = Boosters().SpawnBoostersAfterTutorial();
        Screen()->StartCoroutine(std::move(routine));
        game.host().Step();
        ASSERT_TRUE(Boosters().CanOffering());
    }

    // The type offered by the screen that opens within the delay, answered; Unknown when none opens.
    BoosterType TakeOffer(bool accept = false) {
        // Costs game time that the callers' sums have to include: 7.5 s of waiting, and one more
        // second to settle when a screen was found.
        WaitForOfferScreen();
        BoosterOfferScreen* screen = OfferScreen();
        if (!screen)
            return BoosterType::Unknown;
        // Read before the answer, as the screen is not touched again once it has been told to
        // close.
        const BoosterType offered = screen->ScreenData().boosterConfig.boosterType;
        CloseScreenAndSettle(screen, accept);
        return offered;
    }
};

// A new player plays the introduction to its last step and goes on to the fifth sport
// object: after its level offer, the timed offers come in that same visit of the level.
TEST_F(BoosterOffersTest, FinishingTheIntroductionOpensTheTimedOffersInTheSameVisit) {
    const auto& objects = StaticData().MainGameConfig().playersConfig.playerItemConfigs;
    ASSERT_GE(objects.size(), 5u);
    ASSERT_FALSE(Boosters().CanOffering());
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 0));
    // The list is fetched anew for each purchase, and its second card then stands for the next
    // object. Four calls in this test take the index from 0 to 4. A failed assertion leaves only
    // the lambda, hence ASSERT_NO_FATAL_FAILURE around the calls.
    const auto buyNext = [&] {
        const auto& cards = Screen()->sportObjectsList->SpawnedItems();
        ASSERT_GE(cards.size(), 2u);
        cards[1]->buyMoneyButton->Press();
        game.host().Step();
    };

    // A lift that pays for the second object, the sale, the purchase.
    Currency().AddCurrency(CurrencyID::Mass, objects[1].price);
    engine::TestPointer finger(game.host());
    finger.Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f});
    ASSERT_TRUE(
        game.host().StepUntil([] { return Tutorials().IsStepAndType(TutorialType::Introduce, 1); }, 10));
    Screen()->resetHeightButton->Press();
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 2));
    game.host().AdvanceSeconds(2); // the sale's money lands
    ASSERT_NO_FATAL_FAILURE(buyNext());
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 3));

    // The upgrades opened and one made: the introduction's last step.
    Screen()->upgradesButton->Press();
    game.host().AdvanceSeconds(1);
    UpgradesScreen* upgrades = nullptr;
    ASSERT_TRUE(Screens().TryGet(ScreenID::UpgradeScreen, upgrades));
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 4));
    ASSERT_FALSE(upgrades->UpgradeItems().empty());
    upgrades->UpgradeItems()[0]->MoneyUpgradeButton()->Press();
    ASSERT_TRUE(Data().tutorialsData.IsCompleted(TutorialType::Introduce));
    upgrades->closeButton->Press();
    game.host().AdvanceSeconds(1);

    // On to the fifth object, whose level offer comes whether or not the timed ones do.
    for (std::size_t next = 2; next <= 4; ++next) {
        // The exact price is paid in just before the purchase, so this part does not depend on
        // what the earlier sale earned.
        Currency().AddCurrency(CurrencyID::Money, objects[next].price);
        ASSERT_NO_FATAL_FAILURE(buyNext());
    }
    ASSERT_EQ(Data().playerSportObjectsData.currObjectIndex, 4);
    // Declined by default. The level offer also moves the rotation on, which is why the timed
    // offer below brings entry 1 and not entry 0 again.
    ASSERT_EQ(TakeOffer(), Entry(0));

    // A minute after it, the first timed offer.
    ASSERT_TRUE(game.host().StepUntil([] { return OfferScreen() != nullptr; }, 90));
    EXPECT_TRUE(game.InState<LevelState>());
    EXPECT_EQ(OfferScreen()->ScreenData().boosterConfig.boosterType, Entry(1));
}

// The object index counts from zero, so the fifth, eighth and eleventh objects are 4, 7 and 10,
// and the flags are named after the index. The introduction stays unfinished here, which keeps
// timed offers out of the results.
TEST_F(BoosterOffersTest, HoldingTheFifthEighthAndEleventhObjectOffersEntriesZeroOneTwoOncePerRun) {
    ASSERT_GE(Boosters().PackConfig().boosterConfigs.size(), 3u);
    ASSERT_FALSE(Boosters().CanOffering());
    const LevelOfferCase cases[] = {{4, 0, &BoostersService::isLevelFourBoosterShowed},
                                    {7, 1, &BoostersService::isLevelSevenBoosterShowed},
                                    {10, 2, &BoostersService::isLevelTenBoosterShowed}};
    for (const LevelOfferCase& c : cases) {
        Data().playerSportObjectsData.currObjectIndex = c.objectIndex;
        game.host().Step();
        // The mark goes up in the very step that makes the offer, about seven seconds before its
        // screen opens, and IsOffering stays false in the meantime.
        EXPECT_TRUE(c.flag()) << c.objectIndex;
        EXPECT_FALSE(Boosters().IsOffering());
        // Stops at 6.5 s of the 7 s delay. The wait inside TakeOffer then carries on to 14 s, well
        // past the opening.
        game.host().AdvanceSeconds(BoostersService::OfferOpenDelay - 0.5);
        EXPECT_EQ(OfferScreen(), nullptr) << "opens only after the delay";
        EXPECT_EQ(TakeOffer(), Entry(c.entry)) << c.objectIndex;
        // The declined booster joins the bar anyway.
        EXPECT_NE(Screen()->GetBoosterItem(Entry(c.entry)), nullptr);
        // Once per run.
        EXPECT_EQ(TakeOffer(), BoosterType::Unknown) << c.objectIndex;
    }
    // The three offers were declined, so joining the bar must not have started a booster.
    EXPECT_FALSE(Boosters().IsAnyBoosterActive());
}

TEST_F(BoosterOffersTest, TheOfferScreenWaitsForTheAdvertCountdownToGo) {
    Data().playerSportObjectsData.currObjectIndex = 4;
    // IsShowing returns a reference to the shared flag, so the test can play the countdown without
    // running an advert.
    AdNotifier::IsShowing() = true;
    game.host().Step();
    // Ten seconds pass, three more than the delay, so only the flag can still be holding the
    // screen back.
    game.host().AdvanceSeconds(BoostersService::OfferOpenDelay + 3);
    EXPECT_EQ(OfferScreen(), nullptr);
    AdNotifier::IsShowing() = false;
    // A delay that has already run out does not start again: 0.3 s is enough once the flag drops,
    // where a fresh delay would take 7 s.
    game.host().AdvanceSeconds(0.3);
    EXPECT_NE(OfferScreen(), nullptr);
}

TEST_F(BoosterOffersTest, AnOfferStillPendingWhenTheLevelIsLeftIsDropped) {
    Data().playerSportObjectsData.currObjectIndex = 4;
    game.host().Step();
    // Proves that the offer was really made and is waiting. Without this the checks below would
    // also pass if no offer had ever been due.
    ASSERT_TRUE(BoostersService::isLevelFourBoosterShowed());
    // Leaves the level 2 s into the 7 s delay. The wait in the store then runs to well beyond the
    // moment the screen would have opened.
    game.host().AdvanceSeconds(2);
    Screen()->storeButton->Press();
    ASSERT_TRUE(game.StepUntilState<StoreState>(10));
    WaitForOfferScreen();
    EXPECT_EQ(OfferScreen(), nullptr) << "never over the store";

    StoreScreen* store = nullptr;
    Screens().TryGet(ScreenID::StoreScreen, store);
    ASSERT_NE(store, nullptr);
    store->backButton->Press();
    ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    WaitForOfferScreen();
    EXPECT_EQ(OfferScreen(), nullptr) << "nor on the next visit";
    EXPECT_EQ(rewarded->CountMentioning("booster_offer"), 0);
    // A declined offer puts its booster in the bar, a dropped one does not. The level mark stays
    // up, so coming back with the same object does not make the offer again.
    EXPECT_EQ(Screen()->GetBoosterItem(Entry(0)), nullptr);
}

TEST_F(BoosterOffersTest, TimedOffersRotateThroughTheEntriesAtMostOnceAMinute) {
    // Index 5 is high enough for timed offers and has no level offer of its own, so what appears
    // here comes from the rotation alone.
    Data().playerSportObjectsData.currObjectIndex = 5;
    game.host().AdvanceSeconds(2);
    EXPECT_EQ(Boosters().BoosterOfferIndex(), 0) << "no timed offers before the first tutorial ends";
    const std::size_t count = Boosters().PackConfig().boosterConfigs.size();
    ASSERT_EQ(count, 3u);
    CompleteIntroduce();
    // The first offer comes at once.
    EXPECT_EQ(Boosters().BoosterOfferIndex(), 1);
    // Taken when the offer is made, not when its screen opens. The 8.5 s spent in TakeOffer are
    // therefore part of the minute measured below.
    double lastOffer = game.WallSeconds();
    EXPECT_EQ(TakeOffer(), Entry(0));
    for (std::size_t i = 1; i < 5; ++i) {
        const int before = Boosters().BoosterOfferIndex();
        // Waits for the index to change, which marks the frame in which the next offer is made;
        // the upper bound of 0.1 s leaves room for frame length.
        ASSERT_TRUE(game.host().StepUntil([&] { return Boosters().BoosterOfferIndex() != before; }, 90));
        const double gap = game.WallSeconds() - lastOffer;
        EXPECT_GE(gap, BoostersService::TimedOfferCooldown) << "offer " << i;
        EXPECT_LT(gap, BoostersService::TimedOfferCooldown + 0.1) << "offer " << i;
        lastOffer = game.WallSeconds();
        // With three entries, offers 1 to 4 bring entries 1, 2, 0 and 1, so the loop covers the
        // wrap back to the start.
        EXPECT_EQ(TakeOffer(), Entry(i % count)) << "offer " << i;
    }
}

TEST_F(BoosterOffersTest, TimedOffersKeepComingThroughAClockSetBack) {
    Data().playerSportObjectsData.currObjectIndex = 5;
    // Waits for the next timed offer, which comes a minute after `since`; answers when it came.
    auto nextOfferAMinuteAfter = [&](double since) {
        const int before = Boosters().BoosterOfferIndex();
        // EXPECT and not ASSERT, because the fatal macros return without a value and cannot stand
        // in a lambda that returns a double.
        EXPECT_TRUE(game.host().StepUntil([&] { return Boosters().BoosterOfferIndex() != before; }, 90));
        // Measured in engine time, as the wall clock is what this test disturbs: across a set-back
        // of 3600 s, a minute would read as -3540 s.
        const double now = engine::Time::unscaledTimeAsDouble();
        // Real time and the wall clock add up their frames apart: equal within rounding.
        EXPECT_GE(now - since, BoostersService::TimedOfferCooldown - 1e-6);
        EXPECT_LT(now - since, BoostersService::TimedOfferCooldown + 0.1);
        return now;
    };
    CompleteIntroduce();
    ASSERT_EQ(Boosters().BoosterOfferIndex(), 1);
    const double first = engine::Time::unscaledTimeAsDouble();
    // Set back while the offer waits to open: it opens after its delay all the same.
    game.host().AdvanceSeconds(3);
    game.host().AdvanceWallClock(-3600);
    EXPECT_EQ(TakeOffer(), Entry(0));

    // Set back while the next offer waits its minute, and again after it.
    game.host().AdvanceSeconds(20);
    // About 31.5 s of the minute are gone here: 3 s, then 8.5 s in TakeOffer, then 20 s. The offer
    // must still come at 60 s, neither at once nor an hour late.
    game.host().AdvanceWallClock(-3600);
    const double second = nextOfferAMinuteAfter(first);
    EXPECT_EQ(TakeOffer(), Entry(1));
    nextOfferAMinuteAfter(second);
    game.host().AdvanceSeconds(BoostersService::OfferOpenDelay - 0.5);
    EXPECT_EQ(OfferScreen(), nullptr) << "an offer made after a set-back still waits its delay";

    // A rewarded advert closed before a set-back holds the next offer back a minute, no more.
    WaitForOfferScreen();
    BoosterOfferScreen* screen = OfferScreen();
    ASSERT_NE(screen, nullptr);
    // Taken before Accept because the scripted network closes the advert inside that call, with no
    // frame in between. The assertion after it relies on the same thing.
    const double closed = engine::Time::unscaledTimeAsDouble();
    screen->Accept();
    ASSERT_EQ(rewarded->CountMentioning("booster_offer"), 1);
    game.host().AdvanceSeconds(20);
    game.host().AdvanceWallClock(-3600);
    // The screen was accepted about 14 s after its offer was made. Were the minute still counted
    // from the offer, the next one would come those 14 s too early and fail the lower bound.
    nextOfferAMinuteAfter(closed);
}

// Both kinds of offer share one index. The eighth object's level offer brings entry 1 and leaves
// the index at 2, so the following timed offer goes on with entry 2 instead of repeating entry 1.
TEST_F(BoosterOffersTest, ALevelOfferAlsoMovesTheTimedRotationOn) {
    CompleteIntroduce();
    Data().playerSportObjectsData.currObjectIndex = 5;
    EXPECT_EQ(TakeOffer(), Entry(0)); // timed
    EXPECT_EQ(Boosters().BoosterOfferIndex(), 1);
    Data().playerSportObjectsData.currObjectIndex = 7;
    EXPECT_EQ(TakeOffer(), Entry(1)); // level offer of the eighth object
    EXPECT_EQ(Boosters().BoosterOfferIndex(), 2);
    // The timed offer may be made during this wait. TakeOffer looks for the screen after its own
    // wait, so it finds one that opened earlier just as well.
    game.host().AdvanceSeconds(BoostersService::TimedOfferCooldown);
    EXPECT_EQ(TakeOffer(), Entry(2)); // timed again
}

TEST_F(BoosterOffersTest, AnyClosedRewardedAdvertHoldsTheTimedOfferBackAMinute) {
    CompleteIntroduce();
    Data().playerSportObjectsData.currObjectIndex = 5;
    EXPECT_EQ(TakeOffer(), Entry(0));
    game.host().AdvanceSeconds(40);
    // An advert of another placement, closed without reward.
    rewarded->completes = false;
    // Goes straight to the advert manager under a placement that has nothing to do with boosters.
    // The empty callbacks show that the closing alone matters.
    Ostrel::OstrelToolKit::Instance().adManager()->ShowRewardedAd(
        "upgrade", [] {}, [] {});
    // By now some 98 s have passed since the first offer but only 50 s since the advert closed, so
    // an offer here would mean the advert was ignored. The next 10 s complete its minute.
    game.host().AdvanceSeconds(BoostersService::TimedOfferCooldown - 10);
    EXPECT_EQ(OfferScreen(), nullptr);
    EXPECT_FALSE(Boosters().IsOffering());
    game.host().AdvanceSeconds(10);
    EXPECT_EQ(TakeOffer(), Entry(1));
}

TEST_F(BoosterOffersTest, NoTimedOfferBelowTheFifthObjectOverAnotherScreenOrWhileItsBoosterRuns) {
    CompleteIntroduce();
    // Index 3 is the fourth object, one short of what a timed offer needs. The introduction is
    // already complete, so the object is the only obstacle.
    Data().playerSportObjectsData.currObjectIndex = 3;
    EXPECT_EQ(TakeOffer(), BoosterType::Unknown);

    Data().playerSportObjectsData.currObjectIndex = 5;
    Screens().Open(ScreenID::UpgradeScreen);
    EXPECT_EQ(TakeOffer(), BoosterType::Unknown);

    // The booster the next offer would bring is running.
    Boosters().UseSkill(Entry(0));
    Screens().Close(ScreenID::UpgradeScreen);
    EXPECT_EQ(TakeOffer(), BoosterType::Unknown);
    Boosters().OnEnded(Entry(0));
    // Still entry 0: the three refusals neither used up an offer nor moved the rotation on.
    EXPECT_EQ(TakeOffer(), Entry(0));
}

TEST_F(BoosterOffersTest, AnAcceptedOfferRunsTheBoosterOnlyWhenTheAdvertCompletes) {
    CompleteIntroduce();
    Data().playerSportObjectsData.currObjectIndex = 5;
    rewarded->completes = false;
    // Accepting with an advert that does not complete counts as a request, yet earns only the
    // place in the bar.
    EXPECT_EQ(TakeOffer(true), Entry(0));
    EXPECT_EQ(rewarded->CountMentioning("booster_offer"), 1);
    EXPECT_FALSE(Boosters().IsAnyBoosterActive());
    EXPECT_NE(Screen()->GetBoosterItem(Entry(0)), nullptr);

    rewarded->completes = true;
    game.host().AdvanceSeconds(BoostersService::TimedOfferCooldown);
    EXPECT_EQ(TakeOffer(true), Entry(1));
    // Checked in the service and again on the local character's module, since an accepted booster
    // has to reach both.
    EXPECT_TRUE(Boosters().IsBoosterActive(Entry(1)));
    EXPECT_TRUE(LocalBoosters()->IsBoosterActive(Entry(1)));
    EXPECT_NE(Screen()->GetBoosterItem(Entry(1)), nullptr);
}

TEST_F(BoosterOffersTest, ATapAnsweredTwiceAsksForOneAdvert) {
    Data().playerSportObjectsData.currObjectIndex = 4;
    game.host().Step();
    WaitForOfferScreen();
    BoosterOfferScreen* screen = OfferScreen();
    ASSERT_NE(screen, nullptr);
    // No frame runs between the two presses, so the second arrives before the screen has had time
    // to go away.
    screen->acceptButton->Press();
    screen->acceptButton->Press();
    game.host().AdvanceSeconds(1);
    EXPECT_EQ(rewarded->CountMentioning("booster_offer"), 1);
    EXPECT_EQ(OfferScreen(), nullptr);
}

TEST_F(BoostersTest, TheBarButtonAsksForAnAdvertOnlyWhileItsBoosterIsIdle) {
    Screen()->SpawnBoosters({BoosterType::AutoClick});
    BoosterItem* item = Screen()->GetBoosterItem(BoosterType::AutoClick);
    ASSERT_NE(item, nullptr);
    rewarded->completes = false;
    // The three presses ask for two adverts: one cancelled, one completed, and none for the last
    // press because the booster is running by then.
    item->TryUseSkill();
    EXPECT_EQ(rewarded->CountMentioning("booster_menu"), 1);
    EXPECT_FALSE(Boosters().IsBoosterActive(BoosterType::AutoClick));
    // The button's "Stop" plays for a closed advert too.
    EXPECT_EQ(item->animator->TriggerCount("Stop"), 1);

    rewarded->completes = true;
    item->TryUseSkill();
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterType::AutoClick));
    item->TryUseSkill();
    EXPECT_EQ(rewarded->CountMentioning("booster_menu"), 2);
    game.host().Step();
    // One frame after the start the fill has already begun to run down from full.
    EXPECT_LT(item->bgFillImage->fillAmount(), 1);
}

TEST_F(BoosterOffersTest, AFasterGameClockShortensTheTimedOffersWait) {
    Data().playerSportObjectsData.currObjectIndex = 5;
    CompleteIntroduce();
    // The first offer came at once.
    ASSERT_EQ(Boosters().BoosterOfferIndex(), 1);
    const double lastOffer = game.WallSeconds();
    ASSERT_EQ(TakeOffer(), Entry(0));
    // The new speed counts for the whole wait, including the 8.5 s already spent at normal speed.
    // The offer comes 30 s after the last one, not at 8.5 + 51.5 / 2 = 34.25 s.
    engine::Time::SetTimeScale(2);
    const int before = Boosters().BoosterOfferIndex();
    ASSERT_TRUE(game.host().StepUntil([&] { return Boosters().BoosterOfferIndex() != before; }, 90));
    engine::Time::SetTimeScale(1);
    const double gap = game.WallSeconds() - lastOffer;
    EXPECT_GE(gap, BoostersService::TimedOfferCooldown / 2);
    EXPECT_LT(gap, BoostersService::TimedOfferCooldown / 2 + 0.1);
}

TEST_F(BoosterOffersTest, ALevelOfferWaitsWhileTheBoosterAtTheTimedIndexRuns) {
    // Picks the booster at the current index instead of a fixed type, because that is the one
    // whose running holds offers back.
    const BoosterType running = Entry(static_cast<std::size_t>(Boosters().BoosterOfferIndex()));
    Screen()->SpawnBoosters({running});
    Screen()->GetBoosterItem(running)->selectButton->Press();
    ASSERT_TRUE(Boosters().IsBoosterActive(running));
    Data().playerSportObjectsData.currObjectIndex = 4;
    game.host().AdvanceSeconds(BoostersService::OfferOpenDelay + 1);
    EXPECT_EQ(OfferScreen(), nullptr);
    // The offer is put off, not used up: its mark stays down after 8 s, so it can still be made
    // once the booster ends.
    EXPECT_FALSE(BoostersService::isLevelFourBoosterShowed());

    ASSERT_TRUE(game.host().StepUntil([&] { return !Boosters().IsBoosterActive(running); }, 300));
    EXPECT_EQ(TakeOffer(), Entry(0));
}

// Interstitials allowed from the start, so a declined offer's request can pass the pacing.
class DeclinedOfferTest : public BoosterOffersTest {
protected:
    void SetUp() override {
        // Scripted before the base SetUp brings the game into the level, so the value is in place
        // when the game starts.
        sdk::GameAnalytics::Script().remoteValues =
            std::map<std::string, std::string>{{"inters_seconds", "0"}};
        BoosterOffersTest::SetUp();
    }
};

TEST_F(DeclinedOfferTest, DecliningAnOfferAsksForTheOfferClosedInterstitial) {
    std::vector<std::string> requests;
    // Declared after the vector its handler writes to, so it disconnects before the vector is
    // destroyed.
    engine::ScopedConnection onRequest =
        Ostrel::EventsObserver::Instance().Connect("InterstitialRequest", [&](Ostrel::ObservableData* data) {
            requests.push_back(std::any_cast<std::string>(data->at("ad_placement")));
        });
    Data().playerSportObjectsData.currObjectIndex = 4;
    WaitForOfferScreen();
    BoosterOfferScreen* screen = OfferScreen();
    ASSERT_NE(screen, nullptr);
    const std::string popup = "ad_interstitial_open_ingame_popup";
    // Shows that playing up to the offer made no such request, so the one counted at the end comes
    // from the close button.
    ASSERT_EQ(std::count(requests.begin(), requests.end(), popup), 0);
    screen->closeButton->Press();
    game.host().AdvanceSeconds(6); // past the advert's countdown
    EXPECT_EQ(std::count(requests.begin(), requests.end(), popup), 1);
}
