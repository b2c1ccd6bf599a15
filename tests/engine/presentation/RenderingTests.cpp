/*
 * Checks the parts of rendering that can be computed without drawing: curve evaluation, camera
 * projection, particle playback and the state kept by materials, skinned meshes and animators.
 * Expected numbers come from the curve formula or from screen geometry. The tests that need game
 * objects build a TestHost first, and the particle test also steps it to let time pass. The camera
 * tests share a fixture with one tagged camera on a 1000 by 500 screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Rendering/AnimationCurve.h"
#include "engine/Rendering/Animator.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Screen.h"
#include "engine/TestHost.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

struct CurveCase {
    float time;
    float expected;
};

// Keys (0, 0) flat, (1, 1) flat, (3, 0) with slopes -1 in and out.
class CurveTest : public ::testing::TestWithParam<CurveCase> {
protected:
    // A key is time, value, incoming slope, outgoing slope.
    AnimationCurve curve{{{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 0, -1, -1}}};
};

TEST_P(CurveTest, EvaluatesBetweenKeysAndClampsOutside) {
    EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

// Within a segment s runs from 0 to 1 and the curve is a cubic Hermite. At time 0.25 both slopes
// are flat, so the value is 3 * 0.0625 - 2 * 0.015625 = 0.15625. At time 2, s = (2 - 1) / (3 - 1)
// = 0.5 and the slope term adds 0.25 to 0.5, giving 0.75.
INSTANTIATE_TEST_SUITE_P(Points, CurveTest,
                         ::testing::Values(CurveCase{-5, 0}, CurveCase{0, 0}, CurveCase{0.5f, 0.5f},
                                           CurveCase{0.25f, 0.15625f}, CurveCase{1, 1},
                                           // s = 0.5 of the second segment: h00 + h11 * dt * inTangent
                                           CurveCase{2, 0.5f + (-0.125f) * 2 * -1}, CurveCase{3, 0},
                                           CurveCase{10, 0}));

TEST(AnimationCurves, LinearStepsAndJson) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope turns the segment into a step: the left value holds right up to the next
    // key's time, and the new value applies exactly at it.
    AnimationCurve steps({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(steps.Evaluate(0.99f), 1);
    EXPECT_EQ(steps.Evaluate(1), 5);

    AnimationCurve empty;
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_EQ(empty.Evaluate(3), 0);

    // The keys are given out of order and with slopes left out, so parsing has to sort them and
    // accept missing fields.
    auto parsed = Json::parse(R"({"keys":[{"time":1,"value":2},{"time":0,"value":0,"outTangent":2}]})")
                      .get<AnimationCurve>();
    ASSERT_EQ(parsed.length(), 2);
    EXPECT_EQ(parsed.keys()[0].time, 0); // kept in time order
    // Writing the curve out and reading it again must give back the same keys, slopes included.
    EXPECT_EQ(Json(parsed).get<AnimationCurve>().keys(), parsed.keys());
}

// With a 90 degree view the half height at a distance equals that distance, which keeps the
// expected points in round numbers.
struct CameraTest : ::testing::Test {
    TestHost host;
    Camera* camera = nullptr;
    void SetUp() override {
        Screen::SetResolution(1000, 500);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->SetFieldOfView(90);
    }
};

TEST_F(CameraTest, ProjectsTheWorldOntoTheScreen) {
    EXPECT_EQ(Camera::main(), camera);
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 500, 1e-3f);
    EXPECT_NEAR(centre.y, 250, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // At 10 in front, a 90 degree view is 20 high and 40 wide on this 2:1 screen.
    Vector3 corner = camera->WorldToScreenPoint({20, 10, 10});
    EXPECT_NEAR(corner.x, 1000, 1e-2f);
    EXPECT_NEAR(corner.y, 500, 1e-2f);
    // The way back needs the depth as well as the pixel: corner.z still holds the 10 units in
    // front of the camera.
    Vector3 back = camera->ScreenToWorldPoint(corner);
    EXPECT_NEAR(back.x, 20, 1e-3f);
    EXPECT_NEAR(back.y, 10, 1e-3f);

    camera->transform()->SetPosition({0, 5, 0});
    camera->transform()->SetEulerAngles({0, 90, 0}); // now looking along +x
    // The point is level with the camera and 7 units along its view, so it lands in the middle of
    // the viewport with 7 as its depth.
    Vector3 ahead = camera->WorldToViewportPoint({7, 5, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 7, 1e-4f);
}

TEST_F(CameraTest, ConvertsScreenToViewportAndFindsTheMainCamera) {
    Vector3 v = camera->ScreenToViewportPoint({250, 125, 3});
    // 250 / 1000 and 125 / 500 both give 0.25; the depth passes through unchanged.
    EXPECT_EQ(v, Vector3(0.25f, 0.25f, 3));
    camera->gameObject()->SetActive(false);
    // The only camera is now inactive, and main() gives null instead of returning it.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Rendering, ParticleSystemsPlayStopAndRunOut) {
    // Frames of a quarter second: a burst of one second still plays after three steps and ends on
    // the fourth.
    TestHost host(TestHost::Options{0.25f});
    GameObject* go = GameObject::Create("confetti");
    auto* burst = go->AddComponent<ParticleSystem>();
    auto* sparks = GameObject::Create("sparks", go->transform())->AddComponent<ParticleSystem>();
    EXPECT_TRUE(burst->isPlaying()); // plays on waking
    burst->Stop();
    // Stop on the parent also stopped the system on its child, and Play below starts both again.
    EXPECT_FALSE(sparks->isPlaying());
    burst->SetLoop(false);
    burst->SetDuration(1);
    burst->Play();
    EXPECT_TRUE(sparks->isPlaying());
    host.Step(3);
    EXPECT_TRUE(burst->isPlaying());
    host.Step();
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(sparks->isPlaying()); // looping
}

TEST(Rendering, MaterialsBlendShapesAnimatorAndSky) {
    TestHost host;
    LogCapture log;
    auto sky = std::make_shared<Material>("Sky", "Skybox/Procedural");
    sky->SetFloat("_Exponent", 2.5f);
    RenderSettings::SetSkybox(sky);
    // A value set by name is read back through the property's id, so both must lead to the same
    // entry.
    EXPECT_EQ(RenderSettings::skybox()->GetFloat(Material::PropertyToID("_Exponent")), 2.5f);

    GameObject* body = GameObject::Create("body");
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetBlendShapeCount(1);
    skin->SetBlendShapeWeight(0, 40);
    // There is one blend shape, so index 3 is out of range: the call logs an error and the test
    // goes on.
    skin->SetBlendShapeWeight(3, 10);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 40);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Blend shape 3"));
    skin->SetMaterial(1, sky);
    // Setting slot 1 grows the list to two and leaves slot 0 empty, which is why material() is
    // null.
    EXPECT_EQ(skin->materials().size(), 2u);
    EXPECT_EQ(skin->material(), nullptr);

    auto* animator = body->AddComponent<Animator>();
    EXPECT_EQ(animator->GetLayerWeight(0), 1);
    // Setting layer 2 leaves the skipped layer 1 at weight 0, while layer 0 starts at 1.
    animator->SetLayerWeight(2, 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    static const int bend = Animator::StringToHash("Bend");
    // Parameters are set by hash and read by name, or the other way round, to show that both reach
    // the same one.
    animator->SetTrigger(bend);
    animator->SetFloat("BendingSpeed", 2);
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("BendingSpeed")), 2);
    // Consuming a trigger clears it but not its count, which still tells that it was set once.
    EXPECT_TRUE(animator->ConsumeTrigger(bend));
    EXPECT_FALSE(animator->IsTriggerSet("Bend"));
    EXPECT_EQ(animator->TriggerCount("Bend"), 1);
}

} // namespace
