/*
 * Tests the pool behind FXManager: effects are made in advance, handed out by SpawnFX for a given
 * time and then taken back for reuse. The fixture registers a red and a green particle template,
 * gives a new manager its settings and steps one frame. The tests then spawn effects, advance the
 * host's clock slightly past the duration and compare the pooled count with the particle systems
 * in the scene. The last test does the same with the manager of the real game, after a level has
 * loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Scripts/Configs/FxSettings.h"
#include "Scripts/Helpers/Fx/ExampleFxManager.h"
#include "Scripts/Helpers/Fx/FXManager.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/Engine.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Template.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// A quarter turn about y differs from the identity, so a pool that merely cleared the rotation
// would be caught.
const engine::Quaternion TemplateRotation = engine::Quaternion::Euler({0, 90, 0});

// A manager in a scene with red effects made in advance; the red template is turned.
class FXManagerTest : public ::testing::Test {
protected:
    FXManagerTest() {
        // The host is a member, so it is already running when this body starts, although it is
        // declared further down.
        auto& engine = engine::Engine::Instance();
        engine.RegisterTemplate(engine::Template("Test/Red", [](engine::GameObject& root) {
            // Play-on-awake makes the red template the harder case: copies waiting in the pool
            // must still not be playing.
            root.AddComponent<engine::ParticleSystem>()->SetPlayOnAwake(true);
            root.transform()->SetRotation(TemplateRotation);
        }));
        engine.RegisterTemplate(engine::Template(
            "Test/Green", [](engine::GameObject& root) { root.AddComponent<engine::ParticleSystem>(); }));
        FxSettings settings;
        // PSRed is served by the first entry and PSGreen by the second. Green has nothing made in
        // advance, so its first spawn must create a copy. PSBlue has no entry, which the test of
        // bad requests relies on.
        settings.fxDatas = {{"Test/Red", 2}, {"Test/Green", 0}};
        manager = engine::GameObject::Create("FXManager")->AddComponent<FXManager>();
        manager->SetFxSettings(settings);
        host.Step();
    }
    // The time scale is global and one test sets it to 0. Without this reset, later tests would
    // run with game time standing still.
    ~FXManagerTest() override { engine::Time::SetTimeScale(1); }

    static int Playing() {
        int n = 0;
        // The argument true brings in idle copies too, so the same search also gives the total
        // number of effects made.
        for (auto* effect : engine::FindObjectsOfType<engine::ParticleSystem>(true))
            n += effect->isPlaying() ? 1 : 0;
        return n;
    }

    engine::TestHost host;
    FXManager* manager = nullptr;
};
} // namespace

TEST_F(FXManagerTest, OverlappingEffectsUseThePoolAndGrowIt) {
    EXPECT_EQ(manager->PooledCount("PSRed"), 2);
    EXPECT_EQ(Playing(), 0);

    // A set of pointers shows that overlapping effects are different objects. With 2 pooled, the
    // third spawn has to create one.
    std::set<engine::ParticleSystem*> used;
    for (int i = 0; i < 3; ++i)
        used.insert(manager->SpawnFX(FxEnum::PSRed, {1, 2, 3}, 1.0f));
    EXPECT_EQ(used.size(), 3u);
    EXPECT_EQ(manager->PooledCount("PSRed"), 0);
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>(true).size(), 3u);
    for (auto* effect : used)
        EXPECT_EQ(effect->transform()->position(), (engine::Vector3{1, 2, 3}));

    host.AdvanceSeconds(1.05);
    // The copy made on demand joins the pool, which has therefore grown from 2 to 3.
    EXPECT_EQ(manager->PooledCount("PSRed"), 3);
    EXPECT_EQ(Playing(), 0);
    // The oldest idle copy goes out first, and nothing new is made.
    manager->SpawnFX(FxEnum::PSRed, {}, 1.0f);
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>(true).size(), 3u);
}

TEST_F(FXManagerTest, AnEffectPlayedUnderAParentComesBackToTheRoot) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    engine::ParticleSystem* effect = manager->SpawnFX(FxEnum::PSRed, {4, 0, 0}, parent->transform(), 0.5f);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), parent->transform());
    // The given position is in world space: under a parent at x = 10 the effect stands at 4, not
    // at 14.
    EXPECT_EQ(effect->transform()->position(), (engine::Vector3{4, 0, 0}));
    host.AdvanceSeconds(0.6);
    // A returned effect must leave its parent, or destroying the parent later would take the idle
    // copy with it.
    EXPECT_EQ(effect->transform()->parent(), nullptr);
    EXPECT_FALSE(effect->isPlaying());

    // Taken again without a parent (it is the newest idle copy, so the other goes first).
    manager->SpawnFX(FxEnum::PSRed, {}, 0.5f);
    EXPECT_EQ(manager->SpawnFX(FxEnum::PSRed, {}, 0.5f), effect);
    EXPECT_EQ(effect->transform()->parent(), nullptr);
}

TEST_F(FXManagerTest, APooledEffectGetsTheTemplatesRotationBack) {
    engine::ParticleSystem* effect = manager->SpawnFX(FxEnum::PSRed, {}, 0.2f);
    ASSERT_NE(effect, nullptr);
    // Stands for game code turning an effect while it has it. The next spawn takes the other,
    // untouched copy, so it is the second one that brings this effect back.
    effect->transform()->SetRotation(engine::Quaternion::Euler({45, 0, 0}));
    host.AdvanceSeconds(0.3);
    manager->SpawnFX(FxEnum::PSRed, {}, 0.2f);
    ASSERT_EQ(manager->SpawnFX(FxEnum::PSRed, {}, 0.2f), effect);
    const engine::Quaternion r = effect->transform()->rotation();
    // q and -q are the same rotation.
    const float dot = r.x * TemplateRotation.x + r.y * TemplateRotation.y + r.z * TemplateRotation.z +
                      r.w * TemplateRotation.w;
    // For unit quaternions the dot product is 1 or -1 when the rotations match. Had the 45 degree
    // turn stayed, it would be about 0.65.
    EXPECT_NEAR(std::fabs(dot), 1, 1e-4);
}

TEST_F(FXManagerTest, APausedGameStillGetsItsEffectsBack) {
    // At scale 0 game time does not move, so the return has to be timed by unscaled time.
    engine::Time::SetTimeScale(0);
    manager->SpawnFX(FxEnum::PSGreen, {}, 1.0f);
    EXPECT_EQ(manager->PooledCount("PSGreen"), 0);
    host.AdvanceSeconds(1.05);
    EXPECT_EQ(manager->PooledCount("PSGreen"), 1);
}

TEST_F(FXManagerTest, AnEffectDestroyedWithItsParentIsNotHandedOutAgain) {
    auto* parent = engine::GameObject::Create("Parent");
    for (int i = 0; i < 2; ++i)
        manager->SpawnFX(FxEnum::PSRed, {}, parent->transform(), 1.0f);
    // Takes both pooled red copies away while they are playing. When their time is up the manager
    // must drop them, hence the count of 0, and the next spawn has to make a new one.
    engine::Object::Destroy(parent);
    host.AdvanceSeconds(1.1);
    EXPECT_EQ(manager->PooledCount("PSRed"), 0);
    engine::ParticleSystem* effect = manager->SpawnFX(FxEnum::PSRed, {}, 1.0f);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(FXManagerTest, OneManagerPerRunAndBadRequestsAreRefused) {
    EXPECT_EQ(FXManager::Instance(), manager);
    // A Ref turns empty when its object is destroyed, so it can be tested after the step. A raw
    // pointer to the refused second manager would dangle.
    engine::Ref<FXManager> second = engine::GameObject::Create("Second")->AddComponent<FXManager>();
    host.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(FXManager::Instance(), manager);

    engine::LogCapture log;
    EXPECT_EQ(manager->SpawnFX(FxEnum::PSBlue, {}, 1.0f), nullptr);
    EXPECT_EQ(manager->SpawnRandomFX({}, {}, 1.0f), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PSBlue"));

    engine::Object::Destroy(manager->gameObject());
    host.Step();
    // Without clearing, the check below could be met by a message logged earlier in the test.
    log.Clear();
    EXPECT_EQ(FXManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, FXManager::NoInstanceMessage));
    // The example's buttons then do nothing.
    engine::GameObject::Create("Example")->AddComponent<ExampleFxManager>()->Red();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(FXManagerTest, ARandomEffectComesFromTheList) {
    for (int i = 0; i < 10; ++i) {
        // With a single entry the random choice is certain. The green template sets no rotation,
        // so the identity is expected.
        engine::ParticleSystem* effect = manager->SpawnRandomFX({FxEnum::PSGreen}, {}, 0.1f);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform()->rotation(), engine::Quaternion::identity());
    }
}

TEST(FXManagerInGameTest, TheBootScenesPoolSurvivesTheLevelLoad) {
    e2e::GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    FXManager* manager = FXManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Taken from the game's own settings, so the pool size can be changed there without touching
    // this test.
    const int idle = manager->fxSettings().fxDatas.at(0).pooledByDefaultCount;
    EXPECT_GT(idle, 0);
    EXPECT_EQ(manager->PooledCount("PSRed"), idle);

    auto* example = manager->GetComponent<ExampleFxManager>();
    ASSERT_NE(example, nullptr);
    example->Red();
    EXPECT_EQ(manager->PooledCount("PSRed"), idle - 1);
    game.host().AdvanceSeconds(1.1);
    EXPECT_EQ(manager->PooledCount("PSRed"), idle);
}
