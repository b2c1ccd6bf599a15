/*
 * Feeds raw touch and mouse events into the input state and reads them back through Input, as game
 * code would. Events wait until the host steps, and each step then shows one frame of touch phases
 * and button edges. Tests therefore alternate between feeding, stepping and checking, and a check
 * made before the step still sees the old frame.
 */
#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Input/InputState.h"
#include "engine/Input/TestPointer.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {

struct InputTest : ::testing::Test {
    TestHost host;
    // Bound after the host above is built, so it refers to the state that belongs to this test's
    // engine.
    InputState& feed = InputState::Current();
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameAtATime) {
    feed.TouchDown(0, {100, 200});
    feed.TouchUp(0); // fed together: the release shows a frame later
    EXPECT_EQ(Input::touchCount(), 0);
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AHeldTouchIsStationaryUntilItMoves) {
    feed.TouchDown(3, {10, 10});
    host.Step();
    // The first step shows Began; this one shows the touch held without movement.
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    feed.TouchMove(3, {15, 30});
    feed.TouchMove(3, {20, 40});
    // Both moves fall into one frame and are added up: from (10, 10) to (20, 40) gives a delta of
    // (10, 30).
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 30));
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2());
}

TEST_F(InputTest, TheFirstTouchDrivesTheMouseButton) {
    TestPointer finger(host);
    finger.Press({50, 60});
    host.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    host.Step();
    // The down edge lasts one frame, while the held state stays until the release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    finger.Release();
    host.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    host.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TheMouseAloneLeavesTheTouchesEmpty) {
    feed.MouseMove({5, 6});
    feed.MouseDown(0);
    feed.MouseDown(1);
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    // Buttons are tracked separately, so button 1 stays held when button 0 goes up.
    feed.MouseUp(0);
    host.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, ACancelledTouchEndsAsCancelled) {
    TestPointer finger(host);
    finger.Press({1, 1});
    host.Step();
    finger.Cancel();
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, WhenTheFirstFingerLiftsTheSecondBecomesTouchZero) {
    feed.TouchDown(0, {1, 1});
    feed.TouchDown(1, {2, 2});
    host.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    feed.TouchUp(0);
    // This step shows finger 0 as ended but still listed; the next one drops it. Finger 1 then
    // moves to index 0 and keeps its own id, so code should follow a finger by id and not by
    // index.
    host.Step();
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began); // out of range: a default touch
}

} // namespace
