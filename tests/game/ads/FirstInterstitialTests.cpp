#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "Scripts/Infrastructure/States/StoreState.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "e2e/GameHost.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace {
struct Moment {
    double seconds;
    int playedTime;
};
} // namespace

// The default remote values (first interstitial after 150 s of play, 30 s cool-down, the
// countdown of strategy 1), with time moved only by frames as a player's session moves it.
TEST(FirstInterstitialTest, DefaultRuleShowsTheFirstMidGameInterstitialAtOneHundredFiftySeconds) {
    e2e::GameHost game;
    std::vector<Moment> countdowns;
    std::vector<double> shown;
    engine::ScopedConnection onShown =
        Ostrel::EventsObserver::Instance().Connect("InterstitialShown", [&](Ostrel::ObservableData* data) {
            EXPECT_EQ(std::any_cast<std::string>(data->at("ad_placement")), "ad_interstitial_in_middle_game");
            shown.push_back(engine::Time::unscaledTimeAsDouble());
        });
    bool wasShowing = false;
    while (shown.size() < 2 && engine::Time::unscaledTimeAsDouble() < 300) {
        game.host().Step();
        if (AdNotifier::IsShowing() && !wasShowing)
            countdowns.push_back(
                {engine::Time::unscaledTimeAsDouble(), engine::PlayerPrefs::GetInt("playedTime", 0)});
        wasShowing = AdNotifier::IsShowing();
    }
    ASSERT_TRUE(game.InState<LevelState>());
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(countdowns.size(), 2u);

    // Every second in the level counted: the countdown starts at 150 s of counted play.
    EXPECT_EQ(countdowns[0].playedTime, 150);
    EXPECT_GE(countdowns[0].seconds, 150.0);
    EXPECT_LT(countdowns[0].seconds, 153.0);
    // Five seconds of countdown, then the advert.
    EXPECT_NEAR(shown[0] - countdowns[0].seconds, 5.0, 0.05);
    // The next passes on the first request more than 30 whole seconds after it.
    EXPECT_GT(countdowns[1].seconds - shown[0], 31.0 - 1e-6);
    EXPECT_LT(countdowns[1].seconds - shown[0], 32.0);
}

// What a player sees of the countdown bar: the drawn part of its fill, against the whole bar.
TEST(FirstInterstitialTest, TheCountdownBarDrainsAsTheSecondsRunDown) {
    e2e::GameHost game;
    ASSERT_TRUE(game.host().StepUntil([] { return AdNotifier::IsShowing(); }, 200));
    auto* notifier = engine::FindObjectOfType<AdNotifier>();
    ASSERT_NE(notifier, nullptr);
    auto* bar = dynamic_cast<engine::RectTransform*>(notifier->loadingBarSlider->transform());
    auto* fill = notifier->loadingBarSlider->fillRect();
    ASSERT_NE(fill, nullptr);
    auto* colour = fill->GetComponent<engine::Image>();
    ASSERT_NE(colour, nullptr);
    EXPECT_GT(colour->color().a, 0.5f);
    EXPECT_TRUE(fill->gameObject()->activeInHierarchy());

    std::vector<float> drawn;
    std::vector<std::string> labels;
    const double start = engine::Time::unscaledTimeAsDouble();
    while (notifier->panel->activeSelf() && engine::Time::unscaledTimeAsDouble() - start < 10) {
        drawn.push_back(fill->GetScreenRect().width / bar->GetScreenRect().width);
        labels.push_back(notifier->loadingBarText->text());
        game.host().Step();
    }
    ASSERT_GT(drawn.size(), 200u); // five seconds of frames
    EXPECT_NEAR(drawn.front(), 1.0f, 0.01f);
    EXPECT_EQ(labels.front(), "AD IN 5");
    EXPECT_NEAR(drawn[drawn.size() / 2], 0.5f, 0.02f);
    EXPECT_LT(drawn.back(), 0.01f);
    for (std::size_t i = 1; i < drawn.size(); ++i)
        ASSERT_LE(drawn[i], drawn[i - 1]) << "frame " << i;
}

// The level stays on screen while the curtain comes up over it; a level being left asks for nothing.
TEST(FirstInterstitialTest, LeavingForTheStoreJustBeforeTheFirstCountdownLeavesItOut) {
    double due = 0;
    {
        e2e::GameHost game;
        ASSERT_TRUE(game.host().StepUntil([] { return AdNotifier::IsShowing(); }, 200));
        due = engine::Time::unscaledTimeAsDouble();
    }
    e2e::GameHost game;
    ASSERT_TRUE(
        game.host().StepUntil([&] { return engine::Time::unscaledTimeAsDouble() >= due - 0.1; }, 200));
    ASSERT_TRUE(game.InState<LevelState>());
    InGameScreen* screen = nullptr;
    ASSERT_TRUE(AllServices::Container().Single<ScreensService>()->TryGet(ScreenID::InGameScreen, screen));
    screen->storeButton->Press();
    bool counted = false;
    game.host().StepUntil(
        [&] {
            counted = counted || AdNotifier::IsShowing();
            return false;
        },
        3);
    EXPECT_TRUE(game.InState<StoreState>());
    EXPECT_FALSE(counted);
}
