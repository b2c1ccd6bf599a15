/*
 * Pins down how an Event delivers a raise: in subscription order, over the handlers present when
 * the raise began. Handlers are free functions, members of an object or lambdas, and most write to
 * a list that is compared as a whole, so wrong order, omissions and repeats all show. The later
 * tests disturb that delivery by destroying a handler's object, changing the list from inside a
 * handler, or ending the event before its connection or in the middle of its own raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {
// Shared by the tests that use Listener or FreeHandler, so each of those clears it first.
std::vector<std::string> g_log;
void FreeHandler(int v) {
    g_log.push_back("free" + std::to_string(v));
}

struct Listener {
    std::string name;
    Event<int>* source = nullptr;
    void OnValue(int v) { g_log.push_back(name + std::to_string(v)); }
    // Takes its own binding off while it is being called, so source must be set; OnValue works
    // without it.
    void OnValueThenLeave(int v) {
        g_log.push_back(name + std::to_string(v));
        source->Unsubscribe<&Listener::OnValueThenLeave>(this);
    }
};
} // namespace

TEST(EventTest, RunsInSubscriptionOrderAndRemovesLastEqualBinding) {
    g_log.clear();
    Event<int> e;
    Listener a{"a"}, b{"b"};
    e.Subscribe<&Listener::OnValue>(&a);
    e.Subscribe(&FreeHandler);
    e.Subscribe<&Listener::OnValue>(&b);
    e.Subscribe<&Listener::OnValue>(&a);
    e.Raise(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a1", "free1", "b1", "a1"}));

    g_log.clear();
    // From a, free, b, a the last binding goes, leaving a, free, b. Taking the first instead would
    // make the next raise log b2 before a2.
    EXPECT_TRUE(e.Unsubscribe<&Listener::OnValue>(&a)); // the last "a"
    EXPECT_TRUE(e.Unsubscribe(&FreeHandler));
    EXPECT_FALSE(e.Unsubscribe(&FreeHandler));
    e.Raise(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a2", "b2"}));
}

TEST(EventTest, SnapshotAtRaiseLetsHandlersLeaveAndJoin) {
    g_log.clear();
    Event<int> e;
    Listener leaver{"l", &e}, late{"late"};
    e.Subscribe<&Listener::OnValueThenLeave>(&leaver);
    Connection joiner = e.Connect([&](int v) {
        g_log.push_back("j" + std::to_string(v));
        e.Subscribe<&Listener::OnValue>(&late); // joins for the next raise only
    });
    e.Raise(1);
    // The late listener is subscribed during this raise but is not in it. Afterwards the list
    // holds only the lambda and the late listener, since the leaver has gone.
    EXPECT_EQ(g_log, (std::vector<std::string>{"l1", "j1"}));
    joiner.Disconnect();
    g_log.clear();
    e.Raise(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"late2"}));
}

TEST(EventTest, HandlerOfDestroyedObjectIsSkipped) {
    TestHost host;
    struct Target : Component {
        int hits = 0;
        void Hit() { ++hits; }
    };
    Event<> e;
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    auto* killer = GameObject::Create("k");
    // Connected before Hit, so the target is already destroyed when its turn comes. Unlike a
    // handler merely removed during a raise, which still runs, one whose object is gone is
    // skipped.
    e.Connect([&] { Object::Destroy(t->gameObject()); });
    e.Subscribe<&Target::Hit>(t);
    e.Raise();
    // Destroy is deferred and no frame has run, so the memory behind t can still be read.
    EXPECT_EQ(t->hits, 0);
    (void)killer;
}

TEST(EventTest, ConnectionOutlivingEventIsHarmless) {
    Connection c;
    {
        Event<> e;
        c = e.Connect([] {});
        EXPECT_TRUE(c.Connected());
    }
    // The connection learns by itself that its event has gone, and disconnecting afterwards does
    // nothing.
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
}

// A raise walks the list as it was when it began, whatever its handlers change,
// and the next raise sees every change.
TEST(EventTest, ChangesDuringARaiseWaitForTheNextOne) {
    // What is seen in the raise that makes the change, and in the one after it.
    struct Case {
        const char* name;
        std::vector<std::string> first, second;
    };
    // Handlers: "a", then "changer" (does the case's change), then "b".
    const Case cases[] = {
        {"removes a later handler", {"a", "changer", "b"}, {"a", "changer"}},
        {"removes itself", {"a", "changer", "b"}, {"a", "b"}},
        {"adds a handler", {"a", "changer", "b"}, {"a", "changer", "b", "added"}},
        {"clears the event", {"a", "changer", "b"}, {}},
        {"raises again inside", {"a", "changer", "a", "changer", "b", "b"}, {"a", "changer", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        std::vector<std::string> seen;
        Event<> e;
        e.Connect([&] { seen.push_back("a"); });
        Connection changer;
        // Both connections are declared ahead of the lambda, which captures them by reference; b
        // gets its value only after the changer is connected.
        Connection b;
        bool changed = false;
        changer = e.Connect([&] {
            seen.push_back("changer");
            if (changed)
                return;
            // Set before the change, because raising again inside enters this handler once more
            // and would otherwise never end. The inner raise runs a, changer, b in full before the
            // outer one reaches b, which gives a, changer, a, changer, b, b.
            changed = true;
            if (name == "removes a later handler")
                b.Disconnect();
            else if (name == "removes itself")
                changer.Disconnect();
            else if (name == "adds a handler")
                e.Connect([&] { seen.push_back("added"); });
            else if (name == "clears the event")
                e.Clear();
            else
                e.Raise();
        });
        b = e.Connect([&] { seen.push_back("b"); });
        e.Raise();
        EXPECT_EQ(seen, c.first);
        seen.clear();
        e.Raise();
        EXPECT_EQ(seen, c.second);
    }
}

TEST(EventTest, AnEventDestroyedByItsHandlerFinishesTheRaise) {
    std::vector<std::string> seen;
    auto e = std::make_unique<Event<>>();
    e->Connect([&] {
        seen.push_back("first");
        e.reset();
    });
    e->Connect([&] { seen.push_back("second"); });
    // The first handler empties the unique_ptr while Raise is still running, so the raise must
    // keep its remaining handlers alive without the event.
    Event<>* raw = e.get();
    raw->Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}
