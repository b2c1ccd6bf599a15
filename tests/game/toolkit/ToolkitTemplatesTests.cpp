/*
 * Plays through the rating dialog and the consent panel in a running game and checks what the
 * player's choice leads to: a review shown, a callback run, a link opened, the dialog gone. Each
 * test first steps the game to LevelState. Time is advanced between opening, choosing and
 * confirming in the rating dialog because it animates, and a dialog counts as dismissed once
 * FindObjectOfType no longer finds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsManager.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsScaleAnimation.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsView.h"
#include "OstrelToolKit/Runtime/Core/RateUs/StarView.h"
#include "OstrelToolKit/Runtime/GDPR/UserConsentUI.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/FindObjects.h"
#include "engine/Input/TestPointer.h"
#include "engine/Rendering/Screen.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Review/ReviewManager.h"

using e2e::GameHost;

namespace {
engine::Vector2 FreeSpot() {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
}
// The part must be a UI element: on a plain transform the cast gives null and the call through it
// fails.
engine::Vector2 CentreOf(const engine::Component* part) {
    return dynamic_cast<engine::RectTransform*>(part->transform())->GetScreenRect().center();
}
} // namespace

TEST(ToolkitTemplatesTest, TheFirstBoughtLevelOpensTheStarDialogAndFiveStarsReachTheStoreReview) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    auto& kit = Ostrel::OstrelToolKit::Instance();
    // Proves that the dialog found further down was opened by the completed level and was not
    // there already.
    ASSERT_EQ(engine::FindObjectOfType<Ostrel::RateUsView>(), nullptr);
    kit.analyticsManager()->SendLevelCompleted();
    auto* view = engine::FindObjectOfType<Ostrel::RateUsView>();
    ASSERT_NE(view, nullptr);
    // Also guards the use of index 4, the fifth star, below.
    ASSERT_EQ(view->_starViews.size(), 5u);
    game.host().AdvanceSeconds(1);

    // The prompt leaves the play area free: the character can still be tapped.
    engine::TestPointer finger(game.host());
    finger.Press(FreeSpot());
    // The press needs a frame to reach the event system before it can be asked what lies under the
    // pointer. The release gets its own frame so that no touch is still held when the stars are
    // pressed.
    game.host().Step();
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
    finger.Release();
    game.host().Step();

    view->_starViews[4]->_button->Press();
    // At a quarter second per star the fill needs about 1.25 seconds plus the closing pulse, so
    // two seconds let the fifth star finish.
    game.host().AdvanceSeconds(2);
    EXPECT_TRUE(view->_starViews[4]->IsFilled());
    view->_okButtonAnimation->GetComponent<engine::Button>()->Press();
    game.host().AdvanceSeconds(2);
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 1);
    EXPECT_EQ(engine::FindObjectOfType<Ostrel::RateUsView>(), nullptr);
}

TEST(ToolkitTemplatesTest, TheStarDialogGreetsTheThirdSixthAndNinthLaunchOnly) {
    GameHost game;
    std::vector<int> greeted;
    for (int launch = 1; launch <= 10; ++launch) {
        // The first launch is the host's own start. Later ones restart the same host, so the
        // launch count can build up from one to the next.
        if (launch > 1)
            game.Restart();
        ASSERT_TRUE(game.StepUntilState<LevelState>(30)) << launch;
        // The dialog is never answered here, so the list shows when it greets a player who has not
        // rated. Comparing the whole list also catches a greeting on any other launch up to the
        // tenth.
        if (engine::FindObjectOfType<Ostrel::RateUsView>())
            greeted.push_back(launch);
    }
    EXPECT_EQ(greeted, (std::vector<int>{3, 6, 9}));
}

TEST(ToolkitTemplatesTest, TheDialogsCloseButtonDismissesItWithoutAReview) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    // A counter and not a flag, so that a callback run twice would be noticed.
    int closed = 0;
    Ostrel::OstrelToolKit::Instance().RateUsManager()->ShowRateUs([&] { ++closed; });
    auto* view = engine::FindObjectOfType<Ostrel::RateUsView>();
    ASSERT_NE(view, nullptr);
    game.host().AdvanceSeconds(1);
    // Picks the second star first, to show that closing drops a rating already chosen instead of
    // submitting it.
    view->_starViews[1]->_button->Press();
    game.host().AdvanceSeconds(1);
    view->_closeButtonAnimation->GetComponent<engine::Button>()->Press();
    game.host().AdvanceSeconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::FindObjectOfType<Ostrel::RateUsView>(), nullptr);
    EXPECT_EQ(sdk::ReviewManager::ShownCount(), 0);
}

TEST(ToolkitTemplatesTest, TheConsentPanelOpensItsLinkAndClosesOnContinue) {
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    const engine::Template* prefab = game.host().engine().FindTemplate("UserConsentUI");
    ASSERT_NE(prefab, nullptr);
    // Built straight from its template, so the panel is tested apart from whatever decides when to
    // show it.
    auto* panel = engine::Instantiate<Ostrel::UserConsentUI>(*prefab);
    ASSERT_NE(panel, nullptr);
    bool accepted = false;
    panel->SetUp("https://example.com/privacy", [&] { accepted = true; });
    panel->_privacyPolicy->Press();
    EXPECT_EQ(game.host().engine().App().openedUrls, std::vector<std::string>{"https://example.com/privacy"});
    panel->_continue->Press();
    EXPECT_TRUE(accepted);
    // The callback has to run during the press itself, but the panel's removal is given one frame
    // to take effect.
    game.host().Step();
    EXPECT_EQ(engine::FindObjectOfType<Ostrel::UserConsentUI>(), nullptr);
}

TEST(ToolkitTemplatesTest, OkRatesTheStarThePlayerTappedWhereverTheFillHasGot) {
    // The fill runs a quarter second per star and ends in a longer pulse on the fifth.
    const struct {
        const char* when;
        // Counts from zero, so 1 is the second star, a rating of two.
        int earlierPick; // -1: none
        // Seconds between tapping the fifth star and tapping OK. At 0.6 roughly two stars are full
        // and the third is under way, so a rating taken from the fill would come out below five.
        double okAfter;
    } cases[] = {
        {"at once", -1, 0},
        {"a few frames on", -1, 0.05},
        {"mid-chain", -1, 0.6},
        {"after the chain", -1, 2},
        {"at once after an earlier pick", 1, 0},
        {"mid-chain after an earlier pick", 1, 0.3},
    };
    GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    auto* manager = Ostrel::OstrelToolKit::Instance().RateUsManager();
    engine::TestPointer finger(game.host());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        std::vector<int> rated;
        // One game serves all the cases and the review count keeps growing, so each case compares
        // with its own starting value.
        const int reviews = sdk::ReviewManager::ShownCount();
        // As the manager opens it, the rating seen on its way there.
        auto* view =
            engine::Instantiate<Ostrel::RateUsView>(*game.host().engine().FindTemplate("RateUsView"));
        // The callback notes the rating and then passes it to the manager, so the review still
        // appears as it would in play.
        view->Show(
            [&](std::int32_t stars) {
                rated.push_back(stars);
                manager->ProcessRateUsSubmit(stars);
            },
            {});
        // The taps below aim at screen positions, so the dialog gets time to settle before they
        // are measured.
        game.host().AdvanceSeconds(1);
        if (c.earlierPick >= 0) {
            finger.Tap(CentreOf(view->_starViews[static_cast<std::size_t>(c.earlierPick)].get()));
            game.host().AdvanceSeconds(2);
        }
        finger.Tap(CentreOf(view->_starViews[4].get()));
        game.host().AdvanceSeconds(c.okAfter);
        finger.Tap(CentreOf(view->_okButtonAnimation.get()));
        game.host().AdvanceSeconds(2);
        // Comparing the whole list demands exactly one submission: it fails on a second OK as well
        // as on an earlier pick's two stars.
        EXPECT_EQ(rated, std::vector<int>{5});
        EXPECT_EQ(sdk::ReviewManager::ShownCount(), reviews + 1);
        // The dialog must be gone before the next case opens its own.
        EXPECT_EQ(engine::FindObjectOfType<Ostrel::RateUsView>(), nullptr);
    }
}
