/*
 * Checks how window events reach the game as pause, focus and quit callbacks, and how long a frame
 * may last. The first fixture puts a Recorder in the scene that writes each callback to a journal,
 * so tests compare exact sequences, including events that must be swallowed as repeats. The second
 * fixture starts the real game, to see that its curtain is drawn and that closing writes the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "app/CommandLine.h"
#include "app/DesktopDrawList.h"
#include "app/DesktopSession.h"
#include "app/GameStart.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/TestHost.h"

namespace {

// The engine constructs the Recorder without arguments, so it reaches the running test's vector
// through this pointer. It must be set before any callback arrives.
std::vector<std::string>* journal = nullptr;

class Recorder : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { journal->push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

class DesktopSessionTest : public ::testing::Test {
protected:
    DesktopSessionTest() {
        journal = &seen;
        engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
        host.Step();
    }
    // Keeps the pointer from outliving the vector it refers to.
    ~DesktopSessionTest() override { journal = nullptr; }

    std::vector<std::string> seen;
    engine::TestHost host;
    // Declared after host because its initialiser uses the host's engine, and members are built in
    // declaration order.
    app::DesktopSession session{host.engine()};
};

using Journal = std::vector<std::string>;

TEST_F(DesktopSessionTest, ClosingPausesBeforeQuittingOnce) {
    session.Close();
    session.Close();
    EXPECT_EQ(seen, (Journal{"pause", "quit"}));
    EXPECT_FALSE(session.running());
}

TEST_F(DesktopSessionTest, MinimisingPausesAndRestoringResumes) {
    session.Minimised();
    EXPECT_TRUE(session.paused());
    session.Minimised();
    session.Restored();
    session.Restored();
    EXPECT_EQ(seen, (Journal{"pause", "resume"}));
    EXPECT_FALSE(session.paused());
}

TEST_F(DesktopSessionTest, ClosingWhileMinimisedQuitsWithoutASecondPause) {
    session.Minimised();
    session.Close();
    // After closing, a restore must not add a resume to the journal.
    session.Restored();
    EXPECT_EQ(seen, (Journal{"pause", "quit"}));
}

TEST_F(DesktopSessionTest, FocusChangesPassOnWhenTheyChangeSomething) {
    session.FocusChanged(true); // the app starts focused
    session.FocusChanged(false);
    session.FocusChanged(false);
    session.FocusChanged(true);
    EXPECT_EQ(seen, (Journal{"blur", "focus"}));
    EXPECT_TRUE(engine::Application::isFocused());
}

TEST_F(DesktopSessionTest, FramesFollowTheTargetFrameRateAndNeverLeap) {
    // A target of -1 sets no rate of its own, and the frame length falls back to a sixtieth of a
    // second.
    engine::Application::SetTargetFrameRate(-1);
    EXPECT_DOUBLE_EQ(app::DesktopSession::FrameSeconds(), 1.0 / 60);
    engine::Application::SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(app::DesktopSession::FrameSeconds(), 1.0 / 30);
    EXPECT_FLOAT_EQ(app::DesktopSession::StepSeconds(0.016), 0.016f);
    // Steps are held between 0 and 0.25 seconds: a 12 second stall advances the game by a quarter
    // second, and a clock that went backwards by none.
    EXPECT_FLOAT_EQ(app::DesktopSession::StepSeconds(12.0), 0.25f);
    EXPECT_FLOAT_EQ(app::DesktopSession::StepSeconds(-1.0), 0.0f);
}

// The real game, started as the window starts it.
class DesktopGameTest : public ::testing::Test {
protected:
    DesktopGameTest() {
        engine::Screen::SetResolution(540, 960);
        app::CommandLine cl;
        app::StartGame(host.engine(), cl);
    }
    // False while the bootstrapper or its state machine is missing, and also when there is no
    // active state, since dynamic_cast turns null into null.
    bool InLevel() {
        auto* boot = GameBootstrapper::instance();
        return boot && boot->GameStateMachine() &&
               dynamic_cast<LevelState*>(boot->GameStateMachine()->ActiveState()) != nullptr;
    }
    engine::TestHost host;
};

TEST_F(DesktopGameTest, TheCurtainShowsWhileTheGameStarts) {
    // Collects a new draw list on every call, so StepUntil sees the curtain as soon as a frame
    // shows its title.
    auto curtainTitleShows = [] {
        for (const auto& item : app::CollectDrawList(540, 960))
            if (item.kind == app::DrawItem::Kind::Text && item.text == "LIFT IT!")
                return true;
        return false;
    };
    EXPECT_TRUE(host.StepUntil(curtainTitleShows, 5));
}

TEST_F(DesktopGameTest, ClosingTheWindowWritesTheSavedGame) {
    ASSERT_TRUE(host.StepUntil([this] { return InLevel(); }, 30));
    // Removes any save made on the way into the level, so the file found at the end must come from
    // closing.
    std::filesystem::remove(host.dataDir() / "data.json");
    app::DesktopSession session(host.engine());
    // No frame is stepped afterwards: the save has to be on disk when Close returns.
    session.Close();
    EXPECT_TRUE(std::filesystem::exists(host.dataDir() / "data.json"));
}

} // namespace
