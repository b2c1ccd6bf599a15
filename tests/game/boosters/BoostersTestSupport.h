/*
 * Gives the booster tests a running level whose rewarded adverts end as the test decides.
 * ScriptedRewarded answers a request within the call itself, records its placement and raises the
 * event that tells the rest of the game an advert has closed. BoostersTest installs it once the
 * level is up and adds helpers to find, wait for and answer the offer screen. The network object
 * is shared between fixture and advert manager, so a change to its fields applies to the next
 * advert.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/SDKImplementations/Dummy/DummyAdsImplementation.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/BoosterOfferScreen/BoosterOfferScreen.h"
#include "game/level/LevelTestSupport.h"

namespace boosters_test {

// The rewarded-advert network: closes every advert and completes it only when told to.
class ScriptedRewarded : public Ostrel::IRewardedAd {
public:
    // Read anew for each advert, so a test can have one cancelled and the next completed.
    bool completes = true;
    // Holds requests in order, cancelled ones included; nothing in the class clears it.
    std::vector<std::string> placements;

    bool IsRewardedVideoReady() override { return true; }
    bool IsRewardedAvailable(const std::string&) override { return true; }
    // Keeps a fixed order: closed callback, completed callback, then the hidden event. Code that
    // handles the closing therefore runs before the reward is given. Either callback may be empty.
    void ShowRewarded(const std::string& placementId, Ostrel::AdCallback rwCompleted,
                      Ostrel::AdCallback rwClosed) override {
        placements.push_back(placementId);
        if (rwClosed)
            rwClosed();
        if (completes && rwCompleted)
            rwCompleted();
        Ostrel::ObservableData payload{
            {Ostrel::ObservableEventKeys::AdPlacement, placementId},
            {Ostrel::ObservableEventKeys::AdAvailabilityStatus, true},
            {Ostrel::ObservableEventKeys::AdWatchResult,
             completes ? Ostrel::AdActionsEnum::Watched : Ostrel::AdActionsEnum::Cancelled}};
        // The payload lives on this stack frame and is passed by pointer, so a handler has to take
        // what it needs before it returns.
        Ostrel::EventsObserver::Instance().RaiseEvent(
            Ostrel::EventsNameCreator::GetName(Ostrel::AdTypes::Rewarded, Ostrel::AdActionsEnum::Hidden),
            &payload);
    }
    int CountMentioning(const std::string& fragment) const {
        int n = 0;
        for (const auto& p : placements)
            n += p.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
};

// Puts `rewarded` under the toolkit's advert manager, with placeholder interstitials and banners.
inline void UseRewardedNetwork(const std::shared_ptr<ScriptedRewarded>& rewarded) {
    auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
    ASSERT_NE(ads, nullptr);
    auto dummy = std::make_shared<Ostrel::DummyAdsImplementation>();
    ads->SetImplementation(dummy, rewarded, dummy);
}

} // namespace boosters_test

// The real game in the level, with a rewarded network the test controls.
class BoostersTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Checked first because Boosters() dereferences the service without a test of its own.
        ASSERT_NE(AllServices::Container().Single<BoostersService>(), nullptr);
        ASSERT_NO_FATAL_FAILURE(boosters_test::UseRewardedNetwork(rewarded));
        // Offers and running times need the service's ticks; without them later waits would simply
        // see nothing happen.
        ASSERT_TRUE(Boosters().IsTicking());
    }

    static BoostersService& Boosters() { return *AllServices::Container().Single<BoostersService>(); }
    static PlayerController* Local() { return Level()->LocalPlayer(); }
    static PlayerBoosters* LocalBoosters() { return Local()->Modules().Single<PlayerBoosters>(); }
    // The type must be in the pack, as the looked-up config is used unchecked.
    static float Duration(BoosterType type) {
        return Boosters().PackConfig().GetBoosterConfig(type)->duration;
    }
    static BoosterOfferScreen* OfferScreen() {
        BoosterOfferScreen* screen = nullptr;
        Screens().TryGet(ScreenID::BoosterOfferScreen, screen);
        return screen;
    }
    // Past the offer screen's 7 s delay and its fade-in.
    // An interstitial's countdown then holds it back until the countdown has gone.
    void WaitForOfferScreen() {
        game.host().AdvanceSeconds(BoostersService::OfferOpenDelay + 0.5);
        // If the countdown is still there after 10 s, the extra half second is skipped and the
        // caller finds no screen.
        if (AdNotifier::IsShowing() && game.host().StepUntil([] { return !AdNotifier::IsShowing(); }, 10))
            game.host().AdvanceSeconds(0.5);
    }
    void CloseScreenAndSettle(BoosterOfferScreen* screen, bool accept) {
        if (accept)
            screen->Accept();
        else
            screen->Decline();
        // Gives the screen time to go, so the next OfferScreen() does not pick up the one just
        // answered.
        game.host().AdvanceSeconds(1);
    }

    std::shared_ptr<boosters_test::ScriptedRewarded> rewarded =
        std::make_shared<boosters_test::ScriptedRewarded>();
};
