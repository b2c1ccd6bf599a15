/*
 * Plays a trip from the level to the store or the battle lobby and back, and checks whether the
 * return interstitial is announced, requested and paid. ReturnGame scripts the remote values, sets
 * the held object and presses the real buttons; the test listens for toolkit requests during the
 * trip. The rows vary the destination, the object index and the in-game advert switch, as these
 * decide whether an advert is due.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/BattleState.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Sdks/AdsWrap.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifierScreen.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "e2e/GameHost.h"
#include "engine/Event.h"
#include "engine/UI/Button.h"
#include "sdk/Analytics/GameAnalytics.h"

namespace {
enum class Away { Store, Battle };

// One trip: the conditions it starts from and, in the last field, whether an interstitial is
// expected on the way back.
struct ReturnCase {
    const char* name;
    Away away;
    int objectIndex;       // in-game adverts start at the third object by default
    const char* ingameAds; // "ab_ingame_ads"
    bool asks;
};

// Gives null when the screen is not open, because the pointer starts as null and TryGet has
// nothing to fill in.
template <class T> T* OpenScreen(ScreenID id) {
    T* screen = nullptr;
    AllServices::Container().Single<ScreensService>()->TryGet(id, screen);
    return screen;
}
} // namespace

// The real game in its level, the first interstitial allowed from the start.
class ReturnGame {
public:
    explicit ReturnGame(const char* ingameAds) {
        sdk::GameAnalytics::Script().remoteValues =
            std::map<std::string, std::string>{{"inters_seconds", "0"}, {"ab_ingame_ads", ingameAds}};
    }

    static InGameScreen* Screen() { return OpenScreen<InGameScreen>(ScreenID::InGameScreen); }
    static CurrencyService& Currency() { return *AllServices::Container().Single<CurrencyService>(); }

    // Uses fatal assertions, which leave only this function. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
    void EnterLevel(int objectIndex) {
        ASSERT_TRUE(game.StepUntilState<LevelState>(30));
        game.host().AdvanceSeconds(1); // past the curtain
        ASSERT_NE(Screen(), nullptr);
        AllServices::Container()
            .Single<StaticDataService>()
            ->DataHolder()
            .playerSportObjectsData.currObjectIndex = objectIndex;
        // The index was written straight into the saved data, so the button has to be refreshed by
        // hand before it can be pressed.
        Screen()->UpdateBattleButton();
    }

    // Leaves the level through its button and comes back through the other scene's.
    void GoAndComeBack(Away away) {
        if (away == Away::Store) {
            Screen()->storeButton->Press();
            ASSERT_TRUE(game.StepUntilState<StoreState>(10));
            game.host().AdvanceSeconds(1);
            auto* store = OpenScreen<StoreScreen>(ScreenID::StoreScreen);
            ASSERT_NE(store, nullptr);
            store->backButton->Press();
        } else {
            ASSERT_TRUE(Screen()->battleButton->gameObject()->activeSelf());
            Screen()->battleButton->Press();
            // The lobby opens before the battle scene has loaded and keeps its back button hidden
            // until then, so waiting for the screen alone would be too early.
            ASSERT_TRUE(game.host().StepUntil(
                [] {
                    auto* lobby = OpenScreen<BattleLobbyScreen>(ScreenID::BattleLobbyScreen);
                    return lobby && lobby->backButton->gameObject()->activeInHierarchy();
                },
                10));
            OpenScreen<BattleLobbyScreen>(ScreenID::BattleLobbyScreen)->backButton->Press();
        }
        // Returns as soon as the level state is reached, while a countdown that started with it is
        // still on screen.
        ASSERT_TRUE(game.StepUntilState<LevelState>(10));
    }

    e2e::GameHost game;
};

TEST(ReturnInterstitialTest, BackFromTheStoreOrTheBattleTheReturnInterstitialIsAskedFor) {
    // Indices count from zero, so 2 is the third object, where in-game adverts begin, and 1 is
    // still one short of it.
    const ReturnCase cases[] = {{"store", Away::Store, 2, "1", true},
                                {"store, before the third object", Away::Store, 1, "1", false},
                                {"battle", Away::Battle, 2, "1", true},
                                {"battle, in-game adverts off", Away::Battle, 2, "0", false}};
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnGame ads(c.ingameAds);
        ASSERT_NO_FATAL_FAILURE(ads.EnterLevel(c.objectIndex));
        std::vector<std::string> requests;
        // Connected before the trip so that a request made during the return is not missed.
        engine::ScopedConnection onRequest = Ostrel::EventsObserver::Instance().Connect(
            "InterstitialRequest", [&](Ostrel::ObservableData* data) {
                // The cast needs the stored value to be exactly a std::string; another type would
                // throw and fail the test.
                requests.push_back(std::any_cast<std::string>(data->at("ad_placement")));
            });
        ASSERT_NO_FATAL_FAILURE(ads.GoAndComeBack(c.away));
        // Read after the return but before the countdown ends, so the difference below holds just
        // the advert's payment.
        const float money = ReturnGame::Currency().GetCurrencyAmount(CurrencyID::Money);
        // The countdown announces it as the level opens, and the advert follows.
        EXPECT_EQ(AdNotifier::IsShowing(), c.asks);
        ads.game.host().AdvanceSeconds(7);
        // Comparing the whole list also shows that no other placement was requested in those 7
        // seconds.
        EXPECT_EQ(requests, c.asks ? std::vector<std::string>{"ad_interstitial_return_to_menu"}
                                   : std::vector<std::string>{});
        AdNotifier* notifier = AdsWrap::adNotifierScreen()->AdNotifier();
        EXPECT_FLOAT_EQ(ReturnGame::Currency().GetCurrencyAmount(CurrencyID::Money) - money,
                        c.asks ? notifier->Reward() : 0.0f);
        if (c.asks) {
            // Without this, a reward of zero would satisfy the payment check above.
            EXPECT_GT(notifier->Reward(), 0.0f);
        }
    }
}
