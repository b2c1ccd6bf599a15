#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;
void FreeHandler(int v) {
    g_log.push_back("free" + std::to_string(v));
}

struct Listener {
    std::string name;
    Event<int>* source = nullptr;
    void OnValue(int v) { g_log.push_back(name + std::to_string(v)); }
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
    e.Connect([&] { Object::Destroy(t->gameObject()); });
    e.Subscribe<&Target::Hit>(t);
    e.Raise();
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
    EXPECT_FALSE(c.Connected());
    c.Disconnect();
}
