/*
 * Runs coroutines in frames whose memory earlier coroutines gave back, and checks that nothing of
 * the old run shows in the new one. The earlier routine ends by its owner's destruction, by being
 * stopped, by throwing or by finishing. A destroyed or stopped routine gives its frame back only
 * when the host steps, so a step must come between ending one routine and starting the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {
struct Owner : Component {};

// Logs its first line inside StartCoroutine, before any frame runs, so the -begin entries appear
// even for routines that never resume.
Routine Counts(std::vector<std::string>& log, std::string name) {
    log.push_back(name + "-begin");
    co_await NextFrame();
    log.push_back(name + "-frame");
    co_await WaitForSeconds(1.0f);
    log.push_back(name + "-end");
}

Routine FailsAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("pooled routine failed");
}

Task<int> Later(int value) {
    co_await Delay(10);
    co_return value;
}
} // namespace

TEST(FramePool, ARoutineInAReusedFrameBehavesAsNew) {
    TestHost host;
    std::vector<std::string> log;
    auto* first = GameObject::Create("first")->AddComponent<Owner>();
    first->StartCoroutine(Counts(log, "old"));
    Object::Destroy(first->gameObject());
    host.Step(); // the owner and its frame go at the end of this frame
    // Without a spare frame here the second routine would get fresh memory and the test would
    // prove nothing.
    EXPECT_GT(Engine::Instance().Frames().Spare(), 0u);

    auto* second = GameObject::Create("second")->AddComponent<Owner>();
    Coroutine c = second->StartCoroutine(Counts(log, "new"));
    EXPECT_TRUE(c.IsRunning());
    host.Step();
    host.AdvanceSeconds(1.5);
    // Neither old-frame nor old-end appears: the wait of the destroyed routine did not pass to the
    // new one.
    EXPECT_EQ(log, (std::vector<std::string>{"old-begin", "new-begin", "new-frame", "new-end"}));
    EXPECT_FALSE(c.IsRunning());
}

TEST(FramePool, AStoppedRoutineNeverResumesEvenWhenItsFrameIsReused) {
    TestHost host;
    std::vector<std::string> log;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    Coroutine stopped = owner->StartCoroutine(Counts(log, "stopped"));
    owner->StopCoroutine(stopped);
    host.Step(); // frees the stopped frame
    owner->StartCoroutine(Counts(log, "fresh"));
    host.AdvanceSeconds(2);
    // The old handle must not take the fresh routine for its own, even if both used the same
    // memory.
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"stopped-begin", "fresh-begin", "fresh-frame", "fresh-end"}));
}

TEST(FramePool, ExceptionsStillReachTheLogAndAwaitersFromReusedFrames) {
    TestHost host;
    LogCapture capture;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    for (int i = 0; i < 3; ++i) {
        owner->StartCoroutine(FailsAfterAFrame());
        host.Step();
        host.Step();
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "pooled routine failed"));
    for (int i = 0; i < 3; ++i) {
        Task<int> t = Later(i);
        host.AdvanceSeconds(0.1);
        ASSERT_TRUE(t.IsCompletedSuccessfully());
        // The value differs in each round, so a result left over from the previous frame would be
        // caught.
        EXPECT_EQ(t.Result(), i);
    }
}

TEST(FramePool, FramesOutliveTheEngineThatMadeThem) {
    std::vector<std::string> log;
    // Declared outside the block so that its result is read, and its memory released, after the
    // host is gone.
    Task<int> kept;
    {
        TestHost host;
        kept = Task<int>::FromResult(7);
    }
    EXPECT_EQ(kept.Result(), 7); // freed after its engine, straight to the heap
}
