/*
 * Checks how mouse events in window points become the engine's touches and button clicks. The
 * tests feed Press, Move, Release and Cancel to the pointer, then step the host, because the
 * outcome is read from Input, the EventSystem and the click counter after a frame has run. The
 * fixture sets up the screen, the event system and one button beforehand.
 */
#include <gtest/gtest.h>

#include "app/DesktopPointer.h"
#include "engine/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/Screen.h"
#include "engine/TestHost.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace {
using engine::Vector2;

// A window of 540 by 960 points drawn at twice the density, with one button in
// the lower part of the screen.
class DesktopPointerTest : public ::testing::Test {
protected:
    DesktopPointerTest() {
        engine::Screen::SetResolution(1080, 1920);
        // The pixel size given here must match the Screen's. Two pixels make one point on both
        // axes.
        pointer.SetWindowSize(540, 960, 1080, 1920);
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Sell", canvas->transform());
        auto* rt = go->GetComponent<engine::RectTransform>();
        // With its centre at 540 across and 360 up, the button covers 340 to 740 across and 260 to
        // 460 up.
        rt->SetSizeDelta({400, 200});
        rt->SetAnchoredPosition({0, -600}); // 1920/2 - 600 = 360 pixels up from the bottom
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        host.Step();
    }

    engine::TestHost host;
    app::DesktopPointer pointer;
    engine::EventSystem* events = nullptr;
    int clicks = 0;
};

TEST_F(DesktopPointerTest, WindowPointsBecomeScreenPixelsFromTheBottom) {
    EXPECT_EQ(pointer.ToScreen(0, 0), (Vector2{0, 1920}));
    // The row is doubled and then counted from the bottom: 1920 - 2 * 480 = 960.
    EXPECT_EQ(pointer.ToScreen(270, 480), (Vector2{540, 960}));
    EXPECT_EQ(pointer.ToScreen(540, 960), (Vector2{1080, 0}));
}

TEST_F(DesktopPointerTest, APressOverAControlGoesToIt) {
    // The button's centre: 360 pixels up is window row (1920 - 360) / 2.
    pointer.Press(270, 780);
    host.Step();
    EXPECT_TRUE(events->IsPointerOverGameObject());
    pointer.Release(270, 780);
    host.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopPointerTest, APressElsewhereIsAPlainTouch) {
    // This is 1920 - 2 * 200 = 1520 pixels up, well above the button.
    pointer.Press(270, 200);
    host.Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{540, 1520}));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(events->IsPointerOverGameObject());
    pointer.Release(270, 200);
    host.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopPointerTest, DragsMoveTheFingerAndHoveringDoesNot) {
    // No press is held, so this movement must not create a touch.
    pointer.Move(100, 100);
    host.Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);

    pointer.Press(100, 100);
    host.Step();
    // Ten points right and ten up give 20 and 20 pixels; y is positive because window rows count
    // down while screen pixels count up.
    pointer.Move(110, 90);
    host.Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (Vector2{20, 20}));
}

TEST_F(DesktopPointerTest, ACancelledPressEndsTheFingerOnce) {
    pointer.Press(270, 780);
    host.Step();
    pointer.Cancel();
    host.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
    EXPECT_FALSE(pointer.pressed());
    const int clicksAfterCancel = clicks;
    // The button-up that follows a lost press changes nothing.
    pointer.Release(270, 780);
    host.Step();
    // A second frame lets any touch or click caused by the late release come through before the
    // counts are read.
    host.Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(clicks, clicksAfterCancel);
}

} // namespace
