/*
 * Follows objects and components through their life in a hosted engine: creation, activation,
 * frames, lookups, templates, scene changes and destruction. Recorder logs its one-time and on-off
 * steps to a list owned by the fixture and only counts its updates, so the tests can compare the
 * sequence and the number of frames separately. Much depends on timing: some effects must be there
 * when the call returns, others only after the host has stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FindObjects.h"
#include "engine/Log.h"
#include "engine/TestHost.h"

using namespace engine;

namespace {
std::vector<std::string>* g_calls = nullptr;
void Note(const std::string& call) {
    if (g_calls) // the engine's shutdown outlives the fixture's list
        g_calls->push_back(call);
}

class Recorder : public Component {
public:
    std::string label = "r";
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
    // Counted instead of noted, so that calls.back() still shows the last change of state after
    // several frames.
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
    int updates = 0;
    int lateUpdates = 0;
};

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> calls;
    // Declared after calls and so destroyed first; by then the destructor's body has already
    // cleared g_calls.
    TestHost host;
    LifecycleTest() { g_calls = &calls; }
    ~LifecycleTest() override { g_calls = nullptr; }
};
} // namespace

TEST_F(LifecycleTest, StepsRunInOrderAndStartComesBeforeFirstUpdate) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    // Both steps have run by the time AddComponent returns; Start waits for the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(r->updates, 0);
    host.Step();
    EXPECT_EQ(calls.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    host.Step(2);
    EXPECT_EQ(r->updates, 3);
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    host.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(r->updates, 0);
    go->SetActive(true);
    // The waiting Awake runs inside SetActive(true), with no frame between.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DeferredDestroyTurnsRefNullAtOnceAndFreesAtFrameEnd) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    auto* child = GameObject::Create("child", go->transform());
    Ref<Recorder> ref(r);
    Ref<GameObject> childRef(child);
    Object::Destroy(go);
    EXPECT_FALSE(ref);
    // Destroying the parent marks the whole tree, so the reference to the child turns null
    // together with the parent's.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(r->label, "r"); // memory still valid inside the frame
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    host.Step();
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    // A component that is still enabled is disabled first and destroyed after that.
    EXPECT_EQ(calls[calls.size() - 2], "r.OnDisable");
    EXPECT_EQ(host.engine().ActiveScene().rootCount(), 0);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 0.4 seconds is short of the 0.5 delay; the next 0.2 carry the time past it.
    host.AdvanceSeconds(0.4);
    EXPECT_TRUE(ref);
    host.AdvanceSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateFreesNow) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    Object::DestroyImmediate(go);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    EXPECT_EQ(host.engine().ActiveScene().rootCount(), 0);
    // One more frame, to show that the engine kept no pointer to the freed component.
    host.Step();
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
    LogCapture log;
    // Created first, so its throw comes before the good component's Update in each frame and would
    // stop it if it got through.
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* r = GameObject::Create("good")->AddComponent<Recorder>();
    host.Step(2);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(LifecycleTest, HierarchyFindsAndTransforms) {
    auto* root = GameObject::Create("root");
    root->SetTag("UIRoot");
    auto* child = GameObject::Create("child", root->transform());
    GameObject::Create("leaf", child->transform())->AddComponent<Recorder>();
    root->transform()->SetPosition({1, 2, 3});
    child->transform()->SetLocalPosition({0, 1, 0});
    root->transform()->SetLocalScale({2, 2, 2});
    // The parent's scale applies to the local offset: 1 becomes 2, and added to (1, 2, 3) that
    // gives y = 4.
    EXPECT_EQ(child->transform()->position(), (Vector3{1, 4, 3}));
    EXPECT_EQ(root->transform()->Find("child/leaf")->name(), "leaf");
    EXPECT_EQ(GameObject::FindWithTag("UIRoot"), root);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);

    Vector3 before = child->transform()->position();
    child->transform()->SetParent(nullptr);
    // Leaving the parent keeps the world position, so the local one has to change to make up for
    // it.
    EXPECT_EQ(child->transform()->position(), before);
    EXPECT_EQ(host.engine().ActiveScene().rootCount(), 2);
}

// The single lookups stop at the first match; they must answer what the lists begin with.
TEST_F(LifecycleTest, LookupsFollowSceneAndHierarchyOrderAndSkipWhatIsOff) {
    auto make = [](const std::string& name, GameObject* parent) {
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->SetTag("Marked");
        // The label is set after Awake and OnEnable have already been noted under the default one;
        // this test reads labels, not calls.
        go->AddComponent<Recorder>()->label = name;
        return go;
    };
    auto* keeper = make("keeper", nullptr); // created first, but in the persistent scene
    Object::DontDestroyOnLoad(keeper);
    auto* root = make("root", nullptr);
    auto* off = make("off", root); // inactive object
    off->SetActive(false);
    auto* disabled = make("disabled", root); // disabled component
    disabled->GetComponent<Recorder>()->SetEnabled(false);
    // The inner call is an argument and runs first, so child exists before leaf is put under it.
    make("leaf", make("child", root));
    make("second", nullptr);

    auto labels = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> out;
        for (auto* r : found)
            out.push_back(r->label);
        return out;
    };
    // Depth first: leaf, two levels down, comes before second, a later root. The persistent scene
    // comes last, although keeper was created before everything else.
    EXPECT_EQ(labels(FindObjectsOfType<Recorder>()),
              (std::vector<std::string>{"root", "child", "leaf", "second", "keeper"}));
    EXPECT_EQ(labels(FindObjectsOfType<Recorder>(true)),
              (std::vector<std::string>{"root", "off", "disabled", "child", "leaf", "second", "keeper"}));
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "root");
    EXPECT_EQ(GameObject::FindWithTag("Marked"), root);
    // Seven objects carry the tag. The one with a disabled component still counts, because the tag
    // belongs to the object.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Marked").size(), 6u); // all but the inactive "off"
    EXPECT_EQ(GameObject::Find("off"), nullptr);
    EXPECT_EQ(GameObject::Find("leaf")->transform()->parent()->gameObject()->name(), "child");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "root");

    // Switches off the component but not its object, so the search moves on to child, the next in
    // order, unless it is told to include what is off.
    root->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "child");
    EXPECT_EQ(FindObjectOfType<Recorder>(true)->label, "root");
    // Takes child and leaf along with it, which leaves second as the first match.
    Object::DestroyImmediate(root);
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "second");
    Object::DestroyImmediate(GameObject::Find("second"));
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "keeper");
    EXPECT_EQ(GameObject::FindWithTag("Marked"), keeper);
}

TEST_F(LifecycleTest, TemplateBuildsWholeTreeBeforeAwake) {
    struct Configured : Component {
        int value = 0;
        // Starts at -1 to tell the failures apart: -1 means Awake never ran, 0 that it ran before
        // the template set the value.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    host.engine().RegisterTemplate(Template("Thing", [](GameObject& root) {
        // The value is set after AddComponent returns, so Awake must be held back until the whole
        // template is built.
        root.AddComponent<Configured>()->value = 7;
        GameObject::Create("part", root.transform());
    }));
    auto* made = Instantiate<Configured>(*Resources::LoadTemplate("Thing"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, 7);
    EXPECT_EQ(made->transform()->childCount(), 1);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndDestroysOthers) {
    host.engine().RegisterScene("Level", [](Scene&) { GameObject::Create("levelThing"); });
    host.engine().RegisterScene("Store", [](Scene&) { GameObject::Create("storeThing"); });
    host.engine().LoadSceneNow("Level");
    auto* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    // Held as a Ref because the scene change destroys the object; a plain pointer could not be
    // tested afterwards.
    Ref<GameObject> levelThing(GameObject::Find("levelThing"));
    ASSERT_TRUE(levelThing);

    auto op = SceneManager::LoadSceneAsync("Store");
    // The load is only asked for here and takes place in the next frame.
    EXPECT_FALSE(op->isDone());
    host.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Store");
    EXPECT_FALSE(levelThing);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_NE(GameObject::Find("storeThing"), nullptr);
    // An unknown name fails at the call itself, not in a later frame.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

TEST_F(LifecycleTest, PauseReachesActiveComponents) {
    struct Pausable : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = GameObject::Create("p")->AddComponent<Pausable>();
    // Reaches the components within the call; no frame is needed between the two.
    host.engine().SendPause(true);
    host.engine().SendPause(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}
