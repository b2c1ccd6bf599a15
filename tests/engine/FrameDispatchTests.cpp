/*
 * Steps a hosted engine a known number of frames and checks which component steps ran, in what
 * order and how often. Components report through Note to a list that the fixture lends them for
 * the length of one test, while counters and the captured log show what happened after a throw.
 * The last test does the same for coroutines, whose waits must keep their order and their owner
 * when others end or are stopped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TestHost.h"

using namespace engine;

// The frame calls only the components with steps of their own, starts only what
// became ready, and keeps every fault to the step it happened in.
namespace {
std::vector<std::string>* g_calls = nullptr;
void Note(const std::string& call) {
    if (g_calls)
        g_calls->push_back(call);
}

// Has no step of its own, so it adds nothing to the calls; it stands among the others or serves as
// an owner of coroutines.
struct Quiet : Component {};

struct Counter : Component {
    std::string label = "c";
    bool throwInUpdate = false;
    bool throwInLateUpdate = false;
    bool throwInStart = false;
    int updates = 0;
    int lateUpdates = 0;
    void Start() override {
        Note(label + ".Start");
        if (throwInStart)
            throw std::runtime_error("start failed");
    }
    void Update() override {
        // Counted before the throw, so a failing component shows as many calls as a healthy one.
        ++updates;
        Note(label + ".Update");
        if (throwInUpdate)
            throw std::runtime_error("update failed");
    }
    void LateUpdate() override {
        ++lateUpdates;
        // A handler for std::exception alone would let this through; the frame has to catch
        // everything.
        if (throwInLateUpdate)
            throw 42; // not even an exception type
    }
};

// Makes another component in its Start, and destroys a third in its Update.
struct Maker : Component {
    Counter* made = nullptr;
    Component* victim = nullptr;
    void Start() override {
        Note("maker.Start");
        made = GameObject::Create("made")->AddComponent<Counter>();
        // Set after AddComponent yet in time, because Start runs later and is the first to use the
        // label.
        made->label = "made";
    }
    void Update() override {
        Note("maker.Update");
        if (victim) {
            Object::Destroy(victim->gameObject());
            // Cleared so that later updates do not destroy the same component again.
            victim = nullptr;
        }
    }
};

struct FrameDispatchTest : ::testing::Test {
    std::vector<std::string> calls;
    TestHost host;
    FrameDispatchTest() { g_calls = &calls; }
    // The body runs before the members are destroyed, so g_calls does not outlast the list it
    // points to.
    ~FrameDispatchTest() override { g_calls = nullptr; }
    Counter* Make(const std::string& label) {
        auto* c = GameObject::Create(label)->AddComponent<Counter>();
        c->label = label;
        return c;
    }
};
} // namespace

TEST_F(FrameDispatchTest, AFaultStaysInItsStepAndEveryOtherComponentRuns) {
    struct Case {
        const char* name;
        bool start, update, late;
        // A failing Start counts as 0 here because it is called once, in the first frame. Failing
        // in every step therefore gives 2 a frame: Update and LateUpdate.
        int errorsPerFrame; // from the second frame on
    };
    const Case cases[] = {
        {"update", false, true, false, 1},
        {"late update, not an exception", false, false, true, 1},
        {"start, once", true, false, false, 0},
        {"every step", true, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        LogCapture log;
        auto* before = Make("before");
        auto* bad = Make("bad");
        bad->throwInStart = c.start;
        bad->throwInUpdate = c.update;
        bad->throwInLateUpdate = c.late;
        auto* quiet = GameObject::Create("quiet")->AddComponent<Quiet>();
        auto* after = Make("after");
        host.Step();
        // Errors of the first frame are set apart since they may include the one from Start. With
        // every step failing there are 3 in that frame and 4 in the next two.
        const int firstFrame = log.Count(LogLevel::Error);
        host.Step(2);
        EXPECT_EQ(log.Count(LogLevel::Error) - firstFrame, 2 * c.errorsPerFrame);
        for (Counter* ok : {before, bad, after}) {
            EXPECT_EQ(ok->updates, 3) << ok->label; // a failed Start still lets Update run
            EXPECT_EQ(ok->lateUpdates, 3) << ok->label;
        }
        // The message must name the step and the object, and for real exceptions carry their text;
        // the thrown int has none to show.
        EXPECT_EQ(log.Contains(LogLevel::Error, ".Start on 'bad': start failed"), c.start);
        EXPECT_EQ(log.Contains(LogLevel::Error, ".Update on 'bad': update failed"), c.update);
        EXPECT_EQ(log.Contains(LogLevel::Error, ".LateUpdate on 'bad'"), c.late);
        for (Component* o : {static_cast<Component*>(before), static_cast<Component*>(bad),
                             static_cast<Component*>(quiet), static_cast<Component*>(after)})
            Object::Destroy(o->gameObject());
        // Lets the destroyed objects go before the next case makes new ones under the same names.
        host.Step();
    }
}

TEST_F(FrameDispatchTest, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    auto* maker = GameObject::Create("maker")->AddComponent<Maker>();
    auto* a = Make("a");
    GameObject::Create("quiet")->AddComponent<Quiet>();
    host.Step();
    // Made during Start: it starts in the same pass and updates in the same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"maker.Start", "a.Start", "made.Start", "maker.Update",
                                               "a.Update", "made.Update"}));
    calls.clear();
    // The maker was created first, so its Update runs before that of a and can still take a out of
    // this frame.
    maker->victim = a;
    auto* late = Make("late");
    host.Step();
    // Destroyed by an earlier component in this frame: no more steps.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "maker.Update", "made.Update", "late.Update"}));
    EXPECT_EQ(late->updates, 1);
}

// Three things hold a Start back: the object's own inactive state, a disabled component and an
// inactive parent. Each is lifted in turn after frames without changes, so a component that was
// passed over must still be noticed later.
TEST_F(FrameDispatchTest, StartWaitsForActivationAndEnableAfterQuietFrames) {
    auto* held = Make("held");
    held->gameObject()->SetActive(false);
    auto* disabled = Make("disabled");
    disabled->SetEnabled(false);
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform())->AddComponent<Counter>();
    child->label = "child";
    host.Step(5); // nothing changes in these frames
    EXPECT_TRUE(calls.empty());

    held->gameObject()->SetActive(true);
    host.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"held.Start", "held.Update"}));
    host.Step(3);
    calls.clear();
    disabled->SetEnabled(true);
    host.Step();
    // Only the front is checked, because the updates of the components already running follow in
    // the same frame; it also shows that Start comes ahead of all of them.
    EXPECT_EQ(calls.front(), "disabled.Start");
    host.Step(3);
    calls.clear();
    child->transform()->SetParent(nullptr); // leaves the inactive parent
    host.Step();
    EXPECT_EQ(calls.front(), "child.Start");
    // Steps of 1, 3, 1, 3 and 1 frames since it was activated.
    EXPECT_EQ(held->updates, 9);
    EXPECT_EQ(child->updates, 1);
}

namespace {
// Counts once for each frame after the start, until it reaches its limit. The count is a
// reference, so it must outlive the routine.
Routine EveryFrame(int& count, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++count;
    }
}

// The name is taken by value so that the coroutine keeps its own copy; a reference to a temporary
// would dangle after the first wait.
Routine Seconds(std::vector<std::string>& log, std::string name, float seconds) {
    co_await WaitForSeconds(seconds);
    log.push_back(name);
}
} // namespace

TEST_F(FrameDispatchTest, WaitsKeepTheirOrderAndTheirOwnersWhileEntriesAreReused) {
    auto* a = GameObject::Create("a")->AddComponent<Quiet>();
    auto* b = GameObject::Create("b")->AddComponent<Quiet>();
    int countA = 0, countB = 0;
    a->StartCoroutine(EveryFrame(countA, 100));
    Coroutine stopped = b->StartCoroutine(EveryFrame(countB, 100));
    host.Step(10);
    EXPECT_EQ(countA, 10);
    EXPECT_EQ(countB, 10);
    b->StopCoroutine(stopped);
    std::vector<std::string> order;
    // Started in this order with one wait each: they end in the order they began.
    b->StartCoroutine(Seconds(order, "first", 0));
    a->StartCoroutine(Seconds(order, "second", 0));
    b->StartCoroutine(Seconds(order, "third", 0.5f));
    a->StartCoroutine(Seconds(order, "fourth", 0.5f));
    host.Step(40);
    // 10 frames before and 40 after. The limit of 100 is still far off, so the routine is running
    // when its owner is destroyed below.
    EXPECT_EQ(countA, 50);
    EXPECT_EQ(countB, 10); // a stopped routine's wait is never taken up again
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    Object::Destroy(a->gameObject());
    host.Step(60);
    // It stays at 50 over 60 more frames: the routine ended with its owner, not by reaching its
    // limit.
    EXPECT_EQ(countA, 50);
    int countC = 0;
    b->StartCoroutine(EveryFrame(countC, 3));
    host.Step(5);
    // Two frames more than the routine needs, so a wait taken up once too often would show as
    // well.
    EXPECT_EQ(countC, 3);
}
