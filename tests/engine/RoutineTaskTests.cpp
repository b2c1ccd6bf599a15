/*
 * Drives coroutines and tasks by moving the host's clock by hand, and reads their progress from a
 * list of strings that they append to. Routines are started on a component and end with it, while
 * tasks are plain function calls that run on their own. Both run at once up to their first real
 * wait, and later parts run while the host steps or when a completion source is given its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/TestHost.h"
#include "engine/Time.h"

using namespace engine;

namespace {
// Has nothing of its own; it is there because routines are started on a component.
struct Runner : Component {};

struct RoutineTest : ::testing::Test {
    // Must stay the first member: members are built in order, and creating the runner needs the
    // engine to be running.
    TestHost host;
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
    std::vector<std::string> log;
};

// The suspended routine keeps only a reference to the list, so the list has to outlive it.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitUntil([] { return true; }); // already true: no pause
    log.push_back("after-true-wait");
    // Zero seconds still pauses until the next frame, unlike the condition above that is already
    // true.
    co_await WaitForSeconds(0);
    log.push_back("next-frame");
    co_await WaitForSeconds(1.0f);
    log.push_back("one-second");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await WaitForSeconds(0.5f);
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent-after-child");
}

Routine Throws() {
    // Pausing first makes the exception come out during a later step, not out of StartCoroutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Task<int> Delayed(int ms, int value) {
    co_await Delay(ms);
    co_return value;
}

Task<int> Sum(std::vector<std::string>& log) {
    int a = co_await Task<int>::FromResult(2); // finished: goes on at once
    log.push_back("got-a");
    int b = co_await Delayed(100, 3);
    log.push_back("got-b");
    co_return a + b;
}

Task<> FailsLater() {
    co_await Delay(10);
    throw std::runtime_error("task failed");
}

Task<std::string> Catches() {
    try {
        // Awaiting a failed task throws its exception again at this point, so an ordinary catch
        // receives it.
        co_await FailsLater();
    } catch (const std::exception& e) {
        co_return std::string(e.what());
    }
    co_return "no error";
}
} // namespace

TEST_F(RoutineTest, StartsEagerlyAndWaitsAsTold) {
    runner->StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after-true-wait"}));
    host.Step();
    EXPECT_EQ(log.back(), "next-frame");
    // The two advances, 0.9 and then 0.2, put the one-second wait between them, so resuming too
    // early and resuming too late both fail.
    host.AdvanceSeconds(0.9);
    EXPECT_EQ(log.back(), "next-frame");
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(log.back(), "one-second");
}

TEST_F(RoutineTest, NestedRoutineRunsInsideParent) {
    runner->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin"}));
    // Passes the child's half second; the parent goes on within the same advance once the child
    // ends.
    host.AdvanceSeconds(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));
}

TEST_F(RoutineTest, RoutineDiesWithItsOwner) {
    runner->StartCoroutine(Steps(log));
    // The routine is waiting for the next frame here, so without the destroy it would log more
    // during the two seconds.
    Object::Destroy(runner->gameObject());
    host.AdvanceSeconds(2);
    EXPECT_EQ(log.back(), "after-true-wait");
}

TEST_F(RoutineTest, RoutineStopsWhenObjectDeactivatedAndByHandle) {
    Coroutine c = runner->StartCoroutine(Steps(log));
    EXPECT_TRUE(c.IsRunning());
    runner->StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    host.AdvanceSeconds(2);
    EXPECT_EQ(log.back(), "after-true-wait");

    log.clear();
    // The second way to stop: no handle is used, and switching the object off ends the routine.
    runner->StartCoroutine(Steps(log));
    runner->gameObject()->SetActive(false);
    host.AdvanceSeconds(2);
    EXPECT_EQ(log.back(), "after-true-wait");
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndFrameGoesOn) {
    LogCapture capture;
    runner->StartCoroutine(Throws());
    runner->StartCoroutine(Steps(log));
    // Both routines are due in this step, and the failure of one must not keep the other from
    // resuming.
    host.Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "routine failed"));
    EXPECT_EQ(log.back(), "next-frame");
}

TEST_F(RoutineTest, TasksAwaitFinishedWorkWithoutYieldingAndDelayInMilliseconds) {
    Task<int> t = Sum(log);
    EXPECT_EQ(log, (std::vector<std::string>{"got-a"}));
    EXPECT_FALSE(t.IsCompleted());
    host.AdvanceSeconds(0.05);
    EXPECT_FALSE(t.IsCompleted());
    // The total is now 0.11 seconds, past the 100 milliseconds of Delayed, so the sum 2 + 3 is
    // ready.
    host.AdvanceSeconds(0.06);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 5);
}

TEST_F(RoutineTest, TaskExceptionReachesAwaiter) {
    Task<std::string> t = Catches();
    host.AdvanceSeconds(0.1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "task failed");
}

TEST_F(RoutineTest, UnawaitedFailedTaskIsLogged) {
    // Dropping the task does not stop it. It throws 10 milliseconds later, and since nobody awaits
    // it, the log is where the failure shows.
    LogCapture capture;
    { (void)FailsLater(); } // dropped while running
    host.AdvanceSeconds(0.1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Unhandled exception in task: task failed"));
}

TEST_F(RoutineTest, CompletionSourceResumesAwaiterInline) {
    TaskCompletionSource<int> source;
    // The source and the list are parameters, not captures: a coroutine keeps its parameters in
    // its frame, while captures stay in the lambda object.
    auto waiter = [](TaskCompletionSource<int>& s, std::vector<std::string>& log) -> Task<> {
        int v = co_await s.GetTask();
        log.push_back("value " + std::to_string(v));
    };
    Task<> t = waiter(source, log);
    EXPECT_TRUE(log.empty());
    // The waiter runs on inside this call, so its entry is there without any step. A second result
    // is refused with false.
    source.TrySetResult(9);
    EXPECT_EQ(log, (std::vector<std::string>{"value 9"}));
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(source.TrySetResult(10));
}

TEST_F(RoutineTest, NeverFinishingTaskIsFreedAtShutdown) {
    TaskCompletionSource<> never;
    auto waits = [](TaskCompletionSource<>& s) -> Task<> { co_await s.GetTask(); };
    { (void)waits(never); }
    // The host's engine frees the dropped frame; the leak checker would see it otherwise.
}

TEST_F(RoutineTest, TimeStreamsFollowTimeScale) {
    Time::SetTimeScale(0.5f);
    // At half scale one second of host time adds 0.5 to the scaled time, while the unscaled time
    // and the wall clock move in full.
    host.AdvanceSeconds(1.0);
    EXPECT_NEAR(Time::time(), 0.5f, 0.02f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 0.02f);
    double wallBefore = host.engine().Clock().wallClock;
    host.AdvanceSeconds(2.0);
    EXPECT_NEAR(host.engine().Clock().wallClock - wallBefore, 2.0, 0.02);
}
