/*
 * Checks that the camera rests once the introduction is marked as completed. The scene is first
 * brought to a standstill, then position and rotation are compared across three seconds without
 * input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Player/Modules/PlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "game/level/LevelTestSupport.h"

TEST_F(LevelTest, OnceTheFirstTutorialIsDoneTheCameraHoldsStillWithoutInput) {
    // No further automatic lifts, so only the orbit could move the camera.
    StaticData().MainGameConfig().playersConfig.autoLiftDelay = 1000;
    auto* height = Level()->LocalPlayer()->Modules().Single<PlayerHeight>();
    game.host().AdvanceSeconds(3);
    // A lift still running would move the camera by itself and spoil the comparison.
    ASSERT_TRUE(game.host().StepUntil([&] { return !height->IsScaling(); }, 10));
    game.host().AdvanceSeconds(5); // the camera settles at the height

    Data().tutorialsData.completedTutorials.push_back(TutorialType::Introduce);
    engine::Transform* camera = engine::Camera::main()->transform();
    const engine::Vector3 position = camera->position();
    const engine::Quaternion rotation = camera->rotation();
    game.host().AdvanceSeconds(3);
    EXPECT_LT(engine::Vector3::Distance(camera->position(), position), 1e-3f);
    const engine::Quaternion now = camera->rotation();
    // For unit quaternions the dot product is 1 when the rotations match. The absolute value is
    // taken because q and -q describe the same rotation.
    EXPECT_GT(std::abs(now.x * rotation.x + now.y * rotation.y + now.z * rotation.z + now.w * rotation.w),
              1 - 1e-6f);
}
