/*
 * Checks, on a simulated engine stepped frame by frame, that a dead tween leaves nothing behind
 * for the next one: no callbacks, elapsed time or live handle. A tween is ended by destroying its
 * target, by Kill or by letting its time pass, and frames are stepped so that it can be swept.
 * Another tween then starts, and the values, the recorded callbacks and the captured log show
 * whether the two were mixed up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

using namespace engine;

// Tweens live in blocks the engine reuses: one made in a freed block is a new tween.
TEST(PooledTween, ATweenInAReusedBlockBehavesAsNew) {
    TestHost host;
    std::vector<std::string> log;
    GameObject* old = GameObject::Create("old");
    Tweens::DOMoveX(old->transform(), 10, 1).OnComplete([&] { log.push_back("old-complete"); });
    Object::Destroy(old);
    host.Step(2); // the dead target's tween is swept and its block freed
    // A spare block must exist before the next tween is made, or that tween would get new memory
    // and nothing here would test reuse.
    ASSERT_GT(Engine::Instance().Frames().Spare(), 0u);

    GameObject* fresh = GameObject::Create("fresh");
    Tween t = Tweens::DOMoveX(fresh->transform(), 4, 1).OnComplete([&] { log.push_back("fresh-complete"); });
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    host.AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(fresh->transform()->position().x, 4);
    // Comparing the whole list also rules out "old-complete": the destroyed target's tween may not
    // call back at the sweep or later.
    EXPECT_EQ(log, (std::vector<std::string>{"fresh-complete"}));
}

TEST(PooledTween, AKilledTweensCallbackNeverRunsEvenWhenItsBlockIsReused) {
    TestHost host;
    std::vector<std::string> log;
    float value = 0;
    Tween killed = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1)
                       .OnUpdate([&] { log.push_back("killed-update"); })
                       .OnComplete([&] { log.push_back("killed-complete"); });
    killed.Kill();
    host.Step(2);
    float other = 0;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.5f).OnComplete([&] {
        log.push_back("other-complete");
    });
    host.AdvanceSeconds(1.5);
    EXPECT_FALSE(killed.IsActive());
    // Kill came before the first frame, so the setter never ran.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"other-complete"}));
}

TEST(PooledTween, AThrowingCallbackIsLoggedAndTheFrameGoesOnAcrossReuse) {
    TestHost host;
    LogCapture capture;
    int completed = 0;
    for (int i = 0; i < 3; ++i) {
        // The lambdas hold references to these locals, so both tweens must be over within this
        // pass: 0.1 s tweens in a 0.5 s advance.
        float a = 0, b = 0;
        Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.1f).OnUpdate([] {
            throw std::runtime_error("pooled tween failed");
        });
        Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.1f).OnComplete([&] { ++completed; });
        host.AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "pooled tween failed"));
    // One completion per pass shows that the throwing neighbour did not stop the second tween.
    EXPECT_EQ(completed, 3);
}
