/*
 * Runs small object trees inside a TestHost and repeats engine questions before and after changes,
 * so that an answer left over from an earlier state fails the test. Covers finding a component by
 * one of its interfaces, being active through one's parents, choosing the main camera and ordering
 * objects in the hierarchy. The host is made before any object in each test, and the objects then
 * change only through the engine's own calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
#include "engine/Rendering/Camera.h"
#include "engine/TestHost.h"
#include "engine/Transform.h"

namespace {

// Lookups keep answers between frames (activity, component types, cameras); these pin
// that the kept answers follow every change.

struct Named {
    virtual ~Named() = default;
    virtual const char* Name() const = 0;
};
// Carries a data member as well as a virtual table, so as a base of Second it takes up room ahead
// of Named.
struct Counter {
    virtual ~Counter() = default;
    int count = 0;
};
// The interfaces sit at different offsets in the two classes.
class First : public engine::Component, public Named {
public:
    const char* Name() const override { return "first"; }
};
// Counter stands between Component and Named here, which puts the Named part further into the
// object than it is in First.
class Second : public engine::Component, public Counter, public Named {
public:
    const char* Name() const override { return "second"; }
};

TEST(LookupTest, InterfacesAreFoundAtTheirPlaceInEveryClass) {
    engine::TestHost host;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    auto* first = a->AddComponent<First>();
    auto* second = b->AddComponent<Second>();
    for (int round = 0; round < 2; ++round) { // the second round reads the kept answers
        // The cast moves the pointer to the Named part of that class, so the comparison fails if
        // an offset remembered from one class is applied to the other.
        ASSERT_EQ(a->GetComponent<Named>(), static_cast<Named*>(first));
        ASSERT_EQ(b->GetComponent<Named>(), static_cast<Named*>(second));
        EXPECT_STREQ(b->GetComponent<Named>()->Name(), "second");
        // A miss has to stay a miss in the second round too, even though the other object does
        // have a Counter.
        EXPECT_EQ(a->GetComponent<Counter>(), nullptr);
        EXPECT_EQ(b->GetComponent<Counter>(), static_cast<Counter*>(second));
        EXPECT_EQ(b->GetComponent<First>(), nullptr);
    }
}

TEST(LookupTest, ActivityFollowsSwitchesAndNewParents) {
    engine::TestHost host;
    auto* root = engine::GameObject::Create("root");
    auto* other = engine::GameObject::Create("other");
    auto* child = engine::GameObject::Create("child", root->transform());
    EXPECT_TRUE(child->activeInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch has not been touched; leaving the inactive root for an active parent
    // is enough to make it active again.
    child->transform()->SetParent(other->transform());
    EXPECT_TRUE(child->activeInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Without a parent the child is a root, so only its own switch counts and the inactive former
    // parent no longer matters.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
    child->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(LookupTest, MainCameraIsTheFirstTaggedActiveOneInTheHierarchy) {
    engine::TestHost host;
    auto* earlyParent = engine::GameObject::Create("early");
    auto* lateParent = engine::GameObject::Create("late");
    auto makeCamera = [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("camera", parent);
        go->SetTag("MainCamera");
        return go->AddComponent<engine::Camera>();
    };
    // Cameras are made in the opposite order to their parents: this one hangs under the second
    // root. Creation order would pick madeFirst, hierarchy order picks madeSecond.
    auto* madeFirst = makeCamera(lateParent->transform());
    auto* madeSecond = makeCamera(earlyParent->transform());
    EXPECT_EQ(engine::Camera::main(), madeSecond);
    madeSecond->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), madeFirst);
    // The object is active again but has lost its tag, so here the tag alone rules it out.
    madeSecond->gameObject()->SetActive(true);
    madeSecond->gameObject()->SetTag("Untagged");
    EXPECT_EQ(engine::Camera::main(), madeFirst);
    // The main camera is asked for after a step, once the destroy has been carried out. The other
    // camera is still untagged, so none is left and the answer is null.
    engine::Object::Destroy(madeFirst->gameObject());
    host.Step();
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

// The order of the scenes' listing (active scene first, roots in order, parents before
// children, siblings in order), asked for without building keys, agrees with the keys.
TEST(LookupTest, HierarchyOrderAgreesWithTheOrderKeys) {
    engine::TestHost host;
    auto* a = engine::GameObject::Create("a");
    auto* a1 = engine::GameObject::Create("a1", a->transform());
    auto* a2 = engine::GameObject::Create("a2", a->transform());
    auto* a21 = engine::GameObject::Create("a21", a2->transform());
    auto* b = engine::GameObject::Create("b");
    auto* b1 = engine::GameObject::Create("b1", b->transform());
    auto* kept = engine::GameObject::Create("kept");
    auto* k1 = engine::GameObject::Create("k1", kept->transform());
    engine::Object::DontDestroyOnLoad(kept);
    a1->transform()->SetAsLastSibling(); // a2 now comes before a1
    const std::vector<engine::GameObject*> all = {a, a1, a2, a21, b, b1, kept, k1};
    // Goes through all 64 ordered pairs, including each object with itself. A key is not less than
    // itself, so an object must not come before itself either.
    for (auto* x : all)
        for (auto* y : all) {
            SCOPED_TRACE(x->name() + " vs " + y->name());
            EXPECT_EQ(engine::ComesBeforeInHierarchy(x, y),
                      engine::HierarchyOrderKey(x) < engine::HierarchyOrderKey(y));
        }
    // The order under a is now a2, a21, a1: a whole branch is listed before the next sibling,
    // however deep it goes.
    EXPECT_TRUE(engine::ComesBeforeInHierarchy(a21, a1));
    EXPECT_TRUE(engine::ComesBeforeInHierarchy(b1, k1)); // the active scene comes first
}

} // namespace
