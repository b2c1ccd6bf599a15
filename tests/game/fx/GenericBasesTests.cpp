/*
 * Tests small reusable bases that do not depend on one another: a dictionary stored in JSON as two
 * parallel arrays, a singleton component, a rectangle drawer, an AI state switcher and a pointer
 * input reader. The dictionary tests need no engine, while the others start a TestHost before they
 * create anything. The input test runs the longest path: a simulated finger feeds the input
 * service, which PlayerInputExample reads, with a host step between one change and the next
 * reading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Helpers/RectDrawer.h"
#include "Scripts/Helpers/SerializableDictionaryBase.h"
#include "Scripts/Helpers/SingletonComponent.h"
#include "Scripts/Infrastructure/Templates/PlayerAILogic.h"
#include "Scripts/Infrastructure/Templates/PlayerInputExample.h"
#include "Scripts/MyServices/Input/MobileInputService.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Rendering/Screen.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "game/data/GameDataTestSupport.h"

using Dict = SerializableDictionaryBase<std::string, int>;

TEST(SerializableDictionaryTest, AKeyWithoutAValueReadsAsTheDefault) {
    // Keys and values are paired by position. There are three keys but two values, so "c" has no
    // partner and gets 0, the default int.
    Dict dict = nlohmann::json{{"keys", {"a", "b", "c"}}, {"values", {1, 2}}}.get<Dict>();
    EXPECT_EQ(dict.Count(), 3);
    EXPECT_EQ(dict.At("a"), 1);
    EXPECT_EQ(dict.At("b"), 2);
    EXPECT_EQ(dict.At("c"), 0);
    // The arrays are read once and cleared.
    EXPECT_FALSE(dict.keys.has_value());
    EXPECT_FALSE(dict.values.has_value());
}

TEST(SerializableDictionaryTest, StoringEmptyLeavesNoArraysAndReadsBackEmpty) {
    Dict empty;
    nlohmann::json stored = empty;
    EXPECT_FALSE(stored.contains("keys"));
    EXPECT_FALSE(stored.contains("values"));
    EXPECT_EQ(stored.get<Dict>().Count(), 0);
}

TEST(SerializableDictionaryTest, PairsSurviveStoringAndTheOlderArrayNamesAreStillRead) {
    Dict dict;
    dict.Add("one", 1);
    dict["two"] = 2;
    // Add refuses a key that is already there, while the index operator above inserts a missing
    // one. The failed call must leave the old value 1, which the reloaded copy confirms.
    EXPECT_THROW(dict.Add("one", 5), std::invalid_argument);
    Dict loaded = nlohmann::json(dict).get<Dict>();
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.At("one"), 1);
    EXPECT_EQ(loaded.At("two"), 2);
    // Reading with At never inserts; a missing key throws.
    EXPECT_THROW(loaded.At("three"), std::out_of_range);

    Dict legacy = nlohmann::json{{"_keys", {"x"}}, {"_values", {7}}}.get<Dict>();
    int value = 0;
    ASSERT_TRUE(legacy.TryGetValue("x", value));
    EXPECT_EQ(value, 7);
    // The current names win over the older ones.
    Dict both =
        nlohmann::json{{"keys", {"y"}}, {"values", {1}}, {"_keys", {"x"}}, {"_values", {7}}}.get<Dict>();
    // The two pairs of arrays are not merged: once the current names are present, "x" from the
    // older ones is left out.
    EXPECT_TRUE(both.ContainsKey("y"));
    EXPECT_FALSE(both.ContainsKey("x"));
}

TEST(SerializableDictionaryTest, TheComparerDecidesWhichKeysAreEqual) {
    // The hash and the equality test must agree. Keys that count as equal need the same hash, so
    // both sides lower the case; otherwise "KEY" could be looked for in the wrong bucket and not
    // be found.
    KeyComparer<std::string> caseless{[](const std::string& s) {
                                          std::string lower;
                                          // The cast to unsigned char matters because std::tolower
                                          // is undefined for negative values, which a plain char
                                          // can hold.
                                          for (char c : s)
                                              lower += static_cast<char>(
                                                  std::tolower(static_cast<unsigned char>(c)));
                                          return std::hash<std::string>{}(lower);
                                      },
                                      [](const std::string& a, const std::string& b) {
                                          if (a.size() != b.size())
                                              return false;
                                          for (std::size_t i = 0; i < a.size(); ++i)
                                              if (std::tolower(static_cast<unsigned char>(a[i])) !=
                                                  std::tolower(static_cast<unsigned char>(b[i])))
                                                  return false;
                                          return true;
                                      }};
    Dict dict(caseless);
    dict.Add("Key", 1);
    EXPECT_TRUE(dict.ContainsKey("KEY"));
    EXPECT_THROW(dict.Add("key", 2), std::invalid_argument);
    // Removal by pair is given a key in a third spelling, together with the value stored under it.
    EXPECT_TRUE(dict.Remove(Dict::Pair{"kEy", 1}));
    EXPECT_EQ(dict.Count(), 0);
}

namespace {
// Passing itself as the template argument gives Marker an instance of its own, apart from other
// singleton components.
class Marker : public SingletonComponent<Marker> {};
} // namespace

TEST(SingletonComponentTest, TheLatestInstanceIsReachableUntilDestroyed) {
    engine::TestHost host;
    auto* first = engine::GameObject::Create("First")->AddComponent<Marker>();
    EXPECT_EQ(Marker::Instance(), first);
    auto* second = engine::GameObject::Create("Second")->AddComponent<Marker>();
    EXPECT_EQ(Marker::Instance(), second);
    engine::Object::Destroy(second->gameObject());
    // The first component still exists, but the instance does not fall back to it once the latest
    // is destroyed.
    EXPECT_EQ(Marker::Instance(), nullptr);
}

TEST(RectDrawerTest, TheBoxIsCentredOnTheRectangleAndFlat) {
    engine::TestHost host;
    auto* drawer = engine::GameObject::Create("Marker")->AddComponent<RectDrawer>();
    drawer->rect = {10, 20, 30, 40};
    // The rectangle is given by its corner and size: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40, with z
    // at 0.
    EXPECT_EQ(drawer->GizmoCenter(), (engine::Vector3{25, 40, 0}));
    EXPECT_EQ(drawer->GizmoSize(), (engine::Vector3{30, 40, 0}));
}

namespace {
// A state whose priority the test picks, so that it can be set against the built-in example state
// of priority 1.
class TestState : public PlayerAIState {
public:
    TestState(PlayerAILogic* logic, int priority) : PlayerAIState(logic), _priority(priority) {}
    int Priority() const override { return _priority; }
    void TickState() override { ++ticks; }
    int ticks = 0;

private:
    int _priority;
};
} // namespace

// A smaller number means higher precedence. While a state works, one with a larger number is
// refused, and one with an equal or smaller number takes over and stops it.
TEST(PlayerAILogicTest, AWorkingStateHoldsOffStatesOfLowerPrecedence) {
    engine::TestHost host;
    PlayerAILogic logic(LevelAIConfig{});
    ASSERT_EQ(logic.PlayerAIStates().size(), 1u);
    PlayerAIState* example = logic.PlayerAIStates()[0].get();
    EXPECT_EQ(example->Priority(), 1);
    EXPECT_EQ(logic.GetTargetDistanceDelta(), 0);

    ASSERT_TRUE(logic.TryActivateState(example));
    TestState second(&logic, 2);
    // 2 against a working 1 is refused, and the refusal must change neither state.
    EXPECT_FALSE(logic.TryActivateState(&second));
    EXPECT_TRUE(example->IsWorking());
    EXPECT_FALSE(second.IsWorking());

    TestState equal(&logic, 1);
    EXPECT_TRUE(logic.TryActivateState(&equal));
    EXPECT_FALSE(example->IsWorking());
    EXPECT_TRUE(equal.IsWorking());
    EXPECT_EQ(logic.WorkingState(), &equal);
    // The working state itself is replaced by itself.
    EXPECT_TRUE(logic.TryActivateState(&equal));

    TestState urgent(&logic, 0);
    EXPECT_TRUE(logic.TryActivateState(&urgent));
    EXPECT_FALSE(equal.IsWorking());
    // The example was working at the start, but its 1 now loses to the urgent state's 0.
    EXPECT_FALSE(logic.TryActivateState(example));
}

TEST(PlayerInputExampleTest, ThePressFrameGivesNothingThenTheLatestChangeCounts) {
    engine::TestHost host;
    engine::GameObject::Create("Boot")->AddComponent<TestBootObject>();
    auto input = std::make_shared<MobileInputService>();
    // Gets a raw pointer, so the service must live longer than the reader; declaring it first
    // ensures that.
    PlayerInputExample example(input.get());
    EXPECT_EQ(example.screenWidth, engine::Screen::width());
    const float width = static_cast<float>(engine::Screen::width());
    engine::TestPointer finger(host);

    finger.Press({0.5f * width, 500});
    host.Step();
    // On the press frame there is no earlier position to compare with, so touching down anywhere
    // gives no jump.
    EXPECT_EQ(example.GetDelta(), 0);

    finger.Move({0.6f * width, 500});
    host.Step();
    EXPECT_TRUE(example.IsAccelerating());
    // The move is measured as a share of the screen width and scaled by the frame time: from 0.5
    // to 0.6 of the width gives 0.1 times deltaTime, whatever the resolution.
    EXPECT_NEAR(example.GetDelta(), 0.1f * engine::Time::deltaTime(), 1e-5);
    ASSERT_EQ(example.Deltas().size(), 1u);
    // Held still: only the latest change counts.
    host.Step();
    EXPECT_EQ(example.GetDelta(), 0);

    finger.Release();
    host.Step();
    EXPECT_TRUE(example.StopAccelerating());
    EXPECT_EQ(example.GetDelta(), 0);
    // The list keeps one entry instead of growing with each frame, and after the release that
    // entry is 0.
    ASSERT_EQ(example.Deltas().size(), 1u);
    EXPECT_EQ(example.Deltas().front(), 0);
}
