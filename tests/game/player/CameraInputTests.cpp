/*
 * Checks the player's camera and the touch input that turns it. The clip plane tests set a height,
 * from which the camera distance follows, and read the near and far planes, including the lock
 * that holds the far plane through a height reset. The orbit tests move a test finger and read the
 * target offset, then the pivot rotation that eases towards it. Most camera tests set
 * autoLiftDelay to 1000, so that repeated automatic lifts do not move the camera midway. The last
 * test uses MobileInputService alone, without a character.
 */
#include <cmath>

#include "Scripts/Player/Input/InputDragDetector.h"
#include "engine/Input/TestPointer.h"
#include "engine/Time.h"
#include "game/player/PlayerTestSupport.h"

namespace {
engine::Camera* MainCamera() {
    return engine::Camera::main();
}
PlayerCamera& CameraOf(PlayerController* player) {
    return *player->Modules().Single<PlayerCamera>();
}
// 1 when both rotations are the same, less the further apart they are.
float Alignment(engine::Quaternion a, engine::Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and the
    // absolute value is needed because q and -q are the same rotation. A result of 1 - 1e-6 means
    // about 0.16 degrees apart, 1 - 1e-4 about 1.6.
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}
} // namespace

using PlayerCameraTest = PlayerFixture;

TEST_F(PlayerCameraTest, ClipPlanesFollowTheDistance) {
    // The camera distance is cameraDistanceModifier * height.
    data->DataHolder().lastHeight = 10;
    auto* small = SpawnLocal();
    // A short player's near plane sits at its lower limit of 0.1, and the far plane is not drawn
    // in below 200.
    EXPECT_FLOAT_EQ(MainCamera()->nearClipPlane(), 0.1f);
    EXPECT_GE(MainCamera()->farClipPlane(), 200);
    engine::Object::Destroy(small->gameObject());
    host.Step();
    // The tall player gets a new camera, so its planes cannot be left over from the short one.
    NewCamera();

    // Distance 2000: the near plane is min(dist - box, dist - 1050) = 950.
    data->DataHolder().lastHeight = 2000 / Players().cameraDistanceModifier;
    // Dividing the distance by the modifier gives the height that puts the camera 2000 away,
    // whatever modifier is configured.
    auto* tall = SpawnLocal();
    EXPECT_NEAR(MainCamera()->nearClipPlane(), 950, 0.1f);
    EXPECT_GT(MainCamera()->farClipPlane(), 2000);
    (void)tall;
}

TEST_F(PlayerCameraTest, FarPlaneHoldsDuringTheShrinkThenFollowsAgain) {
    Players().autoLiftDelay = 1000;
    data->DataHolder().lastHeight = 2000 / Players().cameraDistanceModifier;
    auto* player = SpawnLocal();
    // Read before the reset, while the camera is still 2000 away, as the value the lock has to
    // keep.
    const float farAtSale = MainCamera()->farClipPlane();
    HeightOf(player).ResetHeight();
    host.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(MainCamera()->farClipPlane(), farAtSale);
    // Only the far plane is held; the near one has already come back to 0.1.
    EXPECT_FLOAT_EQ(MainCamera()->nearClipPlane(), 0.1f);

    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsResetting(); }, 3));
    // The unlock is due 0.5 s after the shrink ends: at 0.4 s the plane is still locked, at 0.6 s
    // it is free.
    host.AdvanceSeconds(0.4);
    EXPECT_TRUE(CameraOf(player).IsFarClipPlaneLocked());
    EXPECT_FLOAT_EQ(MainCamera()->farClipPlane(), farAtSale);
    host.AdvanceSeconds(0.2);
    EXPECT_FALSE(CameraOf(player).IsFarClipPlaneLocked());
    EXPECT_LT(MainCamera()->farClipPlane(), 210); // a short player again
}

TEST_F(PlayerCameraTest, PendingUnlockOutlivesNoCharacter) {
    Players().autoLiftDelay = 1000;
    auto* player = SpawnLocal();
    HeightOf(player).ResetHeight();
    ASSERT_TRUE(host.StepUntil([&] { return !HeightOf(player).IsResetting(); }, 3));
    // Makes sure an unlock is really pending when the character is destroyed; otherwise the test
    // would prove nothing.
    ASSERT_TRUE(CameraOf(player).IsFarClipPlaneLocked());
    // The scene goes before the 0.5 s unlock is due; a late write to the gone module
    // would stop the sanitised run here.
    engine::Ref<PlayerController> gone = player;
    engine::Object::Destroy(player->gameObject());
    host.AdvanceSeconds(1);
    // The Ref turns false once its object is destroyed, whereas the raw player pointer must not be
    // used any more.
    EXPECT_FALSE(gone);

    // The frames go on and the next character's camera follows its own distance.
    NewCamera();
    auto* next = SpawnLocal();
    host.Step();
    EXPECT_FALSE(CameraOf(next).IsFarClipPlaneLocked());
    EXPECT_FLOAT_EQ(MainCamera()->nearClipPlane(), 0.1f);
    EXPECT_LT(MainCamera()->farClipPlane(), 210);
}

TEST_F(PlayerCameraTest, WithoutInputTheCameraStaysWhereItIsOnceTheOrbitOpens) {
    Players().autoLiftDelay = 1000;
    auto* player = SpawnLocal();
    engine::Transform* pivot = CameraOf(player).Pivot();
    const engine::Quaternion authored = pivot->localRotation();
    const engine::Quaternion labels = player->PlayerReferences()->canvasHolder->localRotation();
    // Past the first automatic lift, with the camera settled at its height.
    host.AdvanceSeconds(8);

    // Completing Introduce opens the orbit. The camera's pose is read before the next frame, so a
    // jump on opening would show up below.
    data->DataHolder().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    engine::Transform* camera = MainCamera()->transform();
    const engine::Vector3 position = camera->position();
    const engine::Quaternion rotation = camera->rotation();
    host.AdvanceSeconds(3);
    EXPECT_LT(engine::Vector3::Distance(camera->position(), position), 1e-3f);
    EXPECT_GT(Alignment(camera->rotation(), rotation), 1 - 1e-6f);
    // The pivot and the label holder are compared with their rotations from the spawn, so a slow
    // drift during the 8 s would be noticed too.
    EXPECT_GT(Alignment(pivot->localRotation(), authored), 1 - 1e-6f);
    EXPECT_GT(Alignment(player->PlayerReferences()->canvasHolder->localRotation(), labels), 1 - 1e-6f);
}

TEST_F(PlayerCameraTest, ADragTurnsTheViewAwayFromItsRestByTheOffset) {
    Players().autoLiftDelay = 1000;
    data->DataHolder().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    auto* player = SpawnLocal();
    engine::Transform* pivot = CameraOf(player).Pivot();
    const engine::Quaternion authored = pivot->localRotation();
    engine::TestPointer finger(host);
    // Twenty long drags push the offset well into its bound, so the expected angle is the
    // configured limit itself.
    for (int i = 0; i < 20; ++i)
        finger.Drag({0, 300}, {5000, 300}, 5);
    ASSERT_FLOAT_EQ(CameraOf(player).TargetOrbitAngleOffset(), Players().cameraOrbitAngle);
    host.AdvanceSeconds(3);
    // The yaw is multiplied on the left of the authored rotation, which turns the view about the
    // parent's vertical axis and keeps the authored tilt.
    const engine::Quaternion turned = engine::Quaternion::Euler(0, Players().cameraOrbitAngle, 0) * authored;
    EXPECT_GT(Alignment(pivot->localRotation(), turned), 1 - 1e-5f);
    // The camera looks at the character from the turned side.
    const engine::Vector3 fromPivot = MainCamera()->transform()->position() - pivot->position();
    // A positive dot product of the two horizontal directions puts the camera on the side the
    // turned pivot faces; height is left out.
    const engine::Vector3 side = turned * engine::Vector3::forward();
    EXPECT_GT(fromPivot.x * side.x + fromPivot.z * side.z, 0);
}

// One drag well inside the bounds turns the view by its horizontal distance times the
// sensitivity per second of a frame; a finger resting after it turns nothing more.
TEST_F(PlayerCameraTest, OneDragTurnsTheViewByItsSensitivityAndARestingFingerByNothing) {
    Players().autoLiftDelay = 1000;
    data->DataHolder().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    auto* player = SpawnLocal();
    engine::Transform* pivot = CameraOf(player).Pivot();
    const engine::Quaternion authored = pivot->localRotation();
    engine::TestPointer finger(host);
    // The press gets a frame of its own, so the first move is measured from x = 100.
    finger.Press({100, 300});
    host.Step();
    const float frame = engine::Time::deltaTime(); // every frame of the host is as long
    ASSERT_GT(frame, 0);
    // Four moves of 225 pixels each add up to the 900 used below.
    for (float x : {325.0f, 550.0f, 775.0f, 1000.0f}) { // 900 pixels to the right
        finger.Move({x, 300});
        host.Step();
    }
    // With a sensitivity of 1 and frames of 1/60 s, this would be 900 / 60 = 15 degrees.
    const float turn = 900 * Players().cameraOrbitSensitivity * frame;
    // The turn must stay below the bound, or the clamp could hide a wrong sum.
    ASSERT_LT(turn, Players().cameraOrbitAngle);
    EXPECT_NEAR(CameraOf(player).TargetOrbitAngleOffset(), turn, 1e-4f);

    // The finger stays down where it stopped while the view eases to the turn.
    host.AdvanceSeconds(3);
    EXPECT_NEAR(CameraOf(player).TargetOrbitAngleOffset(), turn, 1e-4f);
    const engine::Quaternion turned = engine::Quaternion::Euler(0, turn, 0) * authored;
    EXPECT_GT(Alignment(pivot->localRotation(), turned), 1 - 1e-6f);
    // Confirms that the turn is large enough to tell apart; with a tiny one the line above would
    // pass even for a pivot that never moved.
    EXPECT_LT(Alignment(pivot->localRotation(), authored), 1 - 1e-4f);
    finger.Release();
    host.AdvanceSeconds(1);
    // Lifting the finger neither adds to the turn nor lets the view spring back.
    EXPECT_NEAR(CameraOf(player).TargetOrbitAngleOffset(), turn, 1e-4f);
    EXPECT_GT(Alignment(pivot->localRotation(), turned), 1 - 1e-6f);
}

TEST_F(PlayerCameraTest, OrbitWaitsForTheFirstTutorialAndStaysInBounds) {
    Players().autoLiftDelay = 1000;
    auto* player = SpawnLocal();
    engine::TestPointer finger(host);
    finger.Drag({100, 300}, {900, 300}, 10);
    EXPECT_FLOAT_EQ(CameraOf(player).TargetOrbitAngleOffset(), 0);

    data->DataHolder().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    finger.Drag({100, 300}, {300, 300}, 10);
    EXPECT_GT(CameraOf(player).TargetOrbitAngleOffset(), 0);
    for (int i = 0; i < 20; ++i)
        finger.Drag({0, 300}, {5000, 300}, 5);
    EXPECT_FLOAT_EQ(CameraOf(player).TargetOrbitAngleOffset(), Players().cameraOrbitAngle);
    // Twice as many drags as before, since the offset has to cross from one bound to the other.
    for (int i = 0; i < 40; ++i)
        finger.Drag({5000, 300}, {0, 300}, 5);
    EXPECT_FLOAT_EQ(CameraOf(player).TargetOrbitAngleOffset(), -Players().cameraOrbitAngle);
}

TEST_F(PlayerCameraTest, VerticalFirstMoveBlocksTheOrbitUntilTheNextTouch) {
    Players().autoLiftDelay = 1000;
    data->DataHolder().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    auto* player = SpawnLocal();
    engine::TestPointer finger(host);
    finger.Press({500, 500});
    host.Step();
    finger.Move({500, 700}); // purely vertical
    host.Step();
    // This move is 400 pixels sideways, yet the touch was already judged vertical by its first
    // move and stays blocked until release.
    finger.Move({900, 700});
    host.Step(3);
    EXPECT_FLOAT_EQ(CameraOf(player).TargetOrbitAngleOffset(), 0);
    finger.Release();
    host.Step();
    // A new touch is judged afresh, so a horizontal drag turns the view again.
    finger.Drag({500, 500}, {800, 500}, 5);
    EXPECT_GT(CameraOf(player).TargetOrbitAngleOffset(), 0);
}

TEST(MobileInputTest, CancelledTouchIsNoRelease) {
    engine::TestHost host;
    MobileInputService input;
    engine::TestPointer finger(host);
    finger.Press({10, 20});
    host.Step();
    EXPECT_TRUE(input.WasClicked());
    EXPECT_EQ(input.GetInputPos(), engine::Vector2(10, 20));
    finger.Move({30, 20});
    host.Step();
    EXPECT_TRUE(input.IsHold());
    finger.Cancel();
    host.Step();
    // A cancelled touch ends the hold without counting as a release; one frame later the position
    // reads zero.
    EXPECT_FALSE(input.WasReleased());
    host.Step();
    EXPECT_EQ(input.GetInputPos(), engine::Vector2::zero());

    // The same service then reports an ordinary release, so the missing one above was due to the
    // cancel.
    finger.Press({10, 20});
    host.Step();
    finger.Release();
    host.Step();
    EXPECT_TRUE(input.WasReleased());
}
