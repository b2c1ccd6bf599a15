/*
 * Steps the level's tutorial forward by hand and checks the pointing hand, the completion record
 * and what happens when screens open or close. The tests begin with Introduce already running at
 * step 0, drive it with MoveToNextStep, then read the result from the tutorial service, the saved
 * data and the UI root. Where objects may have been destroyed, a host step comes before the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scripts/MyServices/Tutorials/TutorialObject.h"
#include "Scripts/UI/Screens/InGameScreen/SportObjectsList.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/level/LevelTestSupport.h"

namespace {
// Looks only at direct children of the UI root and skips destroyed ones, so a hand that is already
// dead but still listed is not counted.
int HandCount() {
    int hands = 0;
    engine::Transform* root = engine::GameObject::FindWithTag("UIRoot")->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->gameObject()->name() == "TutorialHand" &&
            root->GetChild(i)->gameObject()->IsAlive())
            ++hands;
    return hands;
}
} // namespace

TEST_F(LevelTest, HandJumpsToTheFirstMarkerThenMovesInHalfASecond) {
    ASSERT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 0));
    engine::Transform* hand = Tutorials().TutorialHand();
    ASSERT_NE(hand, nullptr);
    TutorialObject* first = Tutorials().CurrentTutorialObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hand->position(), first->transform()->position());

    Tutorials().MoveToNextStep(false);
    TutorialObject* second = Tutorials().CurrentTutorialObject();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->tutorialStep, 1);
    // 0.25 s is halfway through the move, so the hand has not arrived yet; 0.25 + 0.3 = 0.55 s is
    // just past its end.
    game.host().AdvanceSeconds(0.25);
    EXPECT_NE(hand->position(), second->transform()->position());
    game.host().AdvanceSeconds(0.3);
    EXPECT_EQ(hand->position(), second->transform()->position());
}

TEST_F(LevelTest, IntroduceEndsOnceAfterItsLastMarker) {
    engine::LogCapture log;
    // Four moves lead from step 0 to step 4, and each finds a marker, so the tutorial must still
    // run after every one.
    for (int step = 1; step <= 4; ++step) {
        Tutorials().MoveToNextStep(false);
        EXPECT_TRUE(Tutorials().IsRunning()) << step;
    }
    Tutorials().MoveToNextStep(false); // step 5 has no marker
    EXPECT_FALSE(Tutorials().IsRunning());
    // Both calls come after the end. They must add neither a second log line nor a second entry in
    // the completed list.
    Tutorials().MoveToNextStep(false);
    Tutorials().EndTutorial();
    int ends = 0;
    for (const auto& line : log.Lines())
        ends += line.text == "Eng tutorial" ? 1 : 0;
    EXPECT_EQ(ends, 1);
    const auto& completed = Data().tutorialsData.completedTutorials;
    EXPECT_EQ(std::count(completed.begin(), completed.end(), TutorialType::Introduce), 1);
    game.host().Step();
    EXPECT_EQ(Tutorials().TutorialHand(), nullptr);
    EXPECT_EQ(HandCount(), 0);

    // Completed: a new screen begins nothing.
    ReopenScreen();
    EXPECT_FALSE(Tutorials().IsRunning());
    EXPECT_EQ(HandCount(), 0);
}

TEST_F(LevelTest, BeginningARunningTutorialAgainKeepsOneHand) {
    // Leaves step 0 first, so that finding step 0 again below proves that reopening restarted the
    // tutorial.
    Tutorials().MoveToNextStep(false);
    ReopenScreen(); // a new in-game screen begins Introduce again
    ReopenScreen();
    game.host().Step();
    EXPECT_TRUE(Tutorials().IsStepAndType(TutorialType::Introduce, 0));
    EXPECT_EQ(HandCount(), 1);
}

TEST_F(LevelTest, MarkersDestroyedSinceTheBeginCountAsMissing) {
    // The sell marker's screen goes away: reaching its step ends the tutorial instead of pointing at nothing.
    Screens().CloseAll();
    // Gives the closed screens a frame to go before the next step looks for its marker.
    game.host().Step();
    Tutorials().MoveToNextStep(false);
    EXPECT_FALSE(Tutorials().IsRunning());
    EXPECT_TRUE(Data().tutorialsData.IsCompleted(TutorialType::Introduce));
}

TEST_F(LevelTest, BattleTutorialThatIsCompletedDoesNotBegin) {
    // The entry is made before BeginTutorial, which must then refuse Battle and leave the running
    // Introduce as it was.
    Data().tutorialsData.completedTutorials.push_back(TutorialType::Battle);
    Tutorials().BeginTutorial(TutorialType::Battle);
    EXPECT_EQ(Tutorials().CurrentTutorialType(), TutorialType::Introduce);
}
