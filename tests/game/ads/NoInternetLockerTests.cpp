/*
 * Checks that advert buttons are covered while the game is offline and that a tap at their
 * position then has no effect. Connectivity is switched through the engine, time is advanced until
 * the tracker has polled, and taps are sent by screen position so that they meet whatever lies on
 * top. One test drops and restores the connection in the level; the other starts offline and goes
 * through the upgrade rows.
 */
#include <gtest/gtest.h>

#include "Scripts/MyServices/Upgrade/UpgradesService.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectItem.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradeItem.h"
#include "Scripts/UI/Screens/UpgradesScreen/UpgradesScreen.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/level/LevelTestSupport.h"

namespace {
// The cover is found by its object name directly from the button's transform; null means the
// button has none.
engine::GameObject* CoverOf(engine::Button* adButton) {
    engine::Transform* cover = adButton->transform()->Find("NoInternetLocker");
    return cover ? cover->gameObject() : nullptr;
}

// The component must sit on a RectTransform, as the buttons here do.
engine::Vector2 CentreOf(engine::Component* component) {
    return dynamic_cast<engine::RectTransform*>(component->transform())->GetScreenRect().center();
}

// Changes just what the engine reports. The covers follow at the tracker's next poll, so callers
// advance time before looking.
void SetOnline(bool online) {
    engine::Application::SetInternetReachability(
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
               : engine::NetworkReachability::NotReachable);
}
} // namespace

TEST_F(LevelTest, TheCardsAdvertButtonIsCoveredWhileOfflineAndATapOnItBuysNothing) {
    // Marked complete before the screen is reopened, so that the new screen is built with the
    // tutorial already done.
    Data().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    ReopenScreen();
    game.host().AdvanceSeconds(1);
    const auto& cards = Screen()->sportObjectsList->SpawnedItems();
    ASSERT_GE(cards.size(), 2u);
    engine::Button* adButton = cards[1]->buyAdButton.get();
    ASSERT_TRUE(adButton->gameObject()->activeInHierarchy());
    engine::GameObject* cover = CoverOf(adButton);
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->activeSelf());

    // The connection drops: within the tracker's next poll the button is covered.
    SetOnline(false);
    game.host().AdvanceSeconds(1.1);
    EXPECT_TRUE(cover->activeInHierarchy());
    engine::TestPointer finger(game.host());
    // A tap by position can be caught by the cover, while calling Press on the button would go
    // past it.
    finger.Tap(CentreOf(adButton));
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 0);

    // Back online the cover goes and the same tap buys the object with the advert.
    SetOnline(true);
    game.host().AdvanceSeconds(1.1);
    EXPECT_FALSE(cover->activeSelf());
    finger.Tap(CentreOf(adButton));
    EXPECT_EQ(Data().playerSportObjectsData.currObjectIndex, 1);
}

TEST(NoInternetLockerTest, AnOfflinePlayerFindsTheUpgradeAdvertsCovered) {
    // The false starts the game offline, so the covers must be right from the beginning, without a
    // change of connection to trigger them.
    e2e::GameHost game(false);
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    game.host().AdvanceSeconds(1);
    auto& services = AllServices::Container();
    auto* screen =
        dynamic_cast<UpgradesScreen*>(services.Single<ScreensService>()->Open(ScreenID::UpgradeScreen));
    ASSERT_NE(screen, nullptr);
    game.host().AdvanceSeconds(1);

    int upgraded = 0;
    engine::ScopedConnection counting =
        services.Single<UpgradesService>()->Upgraded().Connect([&] { ++upgraded; });
    engine::TestPointer finger(game.host());
    ASSERT_FALSE(screen->UpgradeItems().empty());
    for (auto& row : screen->UpgradeItems()) {
        engine::Button* adButton = row->ADUpgradeButton();
        // The button itself stays active under its cover, so it is the cover that stops the tap.
        ASSERT_TRUE(adButton->gameObject()->activeInHierarchy());
        ASSERT_NE(CoverOf(adButton), nullptr);
        EXPECT_TRUE(CoverOf(adButton)->activeInHierarchy());
        finger.Tap(CentreOf(adButton));
    }
    EXPECT_EQ(upgraded, 0);
    // Puts the connection back so that the offline setting does not outlast this test.
    SetOnline(true);
}
