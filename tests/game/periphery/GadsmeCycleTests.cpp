/*
 * Runs the advert state machine on a hand-made placement and counts the Show and Hide triggers on
 * its animator. The cycle waits out the cooldown, then waits for the video image to be enabled,
 * fires Show and listens for a tap or for the video to be disabled; either one fires Hide and
 * leads back to the cooldown. Enabling the image stands for a video being ready. Tests that use
 * the fixture's placement call Build first, because its pointers are null until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/IngameAds/ClickableAd.h"
#include "Scripts/IngameAds/StateMachine/GadsmeStateMachine.h"
#include "Scripts/IngameAds/StateMachine/HideAdState.h"
#include "Scripts/IngameAds/StateMachine/ShowGadsmeState.h"
#include "Scripts/IngameAds/StateMachine/WaitingForHideGadsmeState.h"
#include "Scripts/IngameAds/StateMachine/WaitingGadsmeState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering/Animator.h"
#include "engine/TestHost.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace {

// The in-world advert cycle on a hand-built placement with a chosen cooldown.
class GadsmeCycleTest : public ::testing::Test {
protected:
    // The video image and the click target sit on one object, as the states expect to show and
    // hide the same surface. The machine owns its states and is bound to the owner's alive token,
    // which lets the destruction of the owner stop the cycle.
    void Build(int cooldownSeconds, bool videoOn) {
        owner = engine::GameObject::Create("Invoker");
        animator = engine::GameObject::Create("Ballons")->AddComponent<engine::Animator>();
        auto* surface = engine::GameObject::CreateWith<engine::RectTransform>("Video");
        video = surface->AddComponent<engine::Image>();
        video->SetEnabled(videoOn);
        clickable = surface->AddComponent<ClickableAd>();
        machine = std::make_unique<GadsmeStateMachine>(owner->AliveToken());
        machine->Add(std::make_unique<HideAdState>(animator, machine.get()));
        machine->Add(std::make_unique<ShowGadsmeState>(animator, machine.get(), video));
        machine->Add(std::make_unique<WaitingForHideGadsmeState>(clickable, machine.get(), video));
        machine->Add(std::make_unique<WaitingGadsmeState>(machine.get(), cooldownSeconds));
    }

    int Shows() const { return animator->TriggerCount("Show"); }
    int Hides() const { return animator->TriggerCount("Hide"); }
    // Compares the current state with the machine's own instance of T. This is enough because the
    // machine refuses a second state of the same type.
    template <class T> bool In() const { return machine->CurrentState() == machine->Get<T>(); }
    // Calls the click handler directly, without pointer input or an event system, so a tap can be
    // sent even while the video is disabled.
    void Tap() {
        engine::PointerEventData data;
        clickable->OnPointerClick(data);
    }

    engine::TestHost host;
    engine::GameObject* owner = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* video = nullptr;
    ClickableAd* clickable = nullptr;
    // Declared last and therefore destroyed first, while the host still exists.
    std::unique_ptr<GadsmeStateMachine> machine;
};

TEST_F(GadsmeCycleTest, ShowsAfterTheCooldownAndATapStartsTheNextCooldownOnce) {
    Build(5, true);
    machine->Enter<WaitingGadsmeState>();
    // 4.9 s is just short of the 5 s cooldown; the next 0.2 s brings it to 5.1 s.
    host.AdvanceSeconds(4.9);
    EXPECT_EQ(Shows(), 0);
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(In<WaitingForHideGadsmeState>());

    Tap();
    EXPECT_EQ(Hides(), 1);
    EXPECT_TRUE(In<WaitingGadsmeState>());
    // Leaving the showing must unsubscribe its handler, or each later tap would also act for
    // showings that are already over.
    EXPECT_EQ(clickable->OnClicked.Count(), 0u);

    // The video ending after the tap neither hides again nor restarts the cooldown.
    host.AdvanceSeconds(3);
    video->SetEnabled(false);
    host.AdvanceSeconds(0.5);
    video->SetEnabled(true);
    EXPECT_EQ(Hides(), 1);
    // Since the tap 3 + 0.5 + 1.4 = 4.9 s have passed, so nothing shows yet, and 0.2 s more
    // completes the cooldown. A cooldown restarted when the video ended at 3 s would run until 8 s
    // and fail the check after this one.
    host.AdvanceSeconds(1.4);
    EXPECT_EQ(Shows(), 1);
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(Shows(), 2);
    Tap();
    // The second tap finds no handler, so the total goes from 1 to 2 and not to 3.
    Tap();
    EXPECT_EQ(Hides(), 2);
}

TEST_F(GadsmeCycleTest, TheVideoEndingHidesOnceAndDropsTheTapHandler) {
    Build(0, false);
    machine->Enter<WaitingGadsmeState>();
    EXPECT_TRUE(In<ShowGadsmeState>()); // no cooldown: straight to waiting for the video
    host.Step(3);
    EXPECT_EQ(Shows(), 0);

    video->SetEnabled(true);
    host.Step();
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(clickable->OnClicked.Count(), 1u);

    video->SetEnabled(false);
    host.Step();
    EXPECT_EQ(Hides(), 1);
    EXPECT_EQ(clickable->OnClicked.Count(), 0u);
    // With a cooldown of 0 the cycle passes straight through the wait and stops here, since the
    // video is disabled.
    EXPECT_TRUE(In<ShowGadsmeState>());
    Tap();
    host.Step(3);
    EXPECT_EQ(Hides(), 1);
}

TEST_F(GadsmeCycleTest, WithNoCooldownATapBringsTheNextVideoAtOnceAndEachShowingHidesOnce) {
    Build(0, true);
    engine::LogCapture log;
    machine->Enter<WaitingGadsmeState>();
    // All inside the one call; nested entries log the innermost first.
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(In<WaitingForHideGadsmeState>());
    std::vector<std::string> entered;
    for (const auto& line : log.Lines())
        if (line.text.find("-----StateMachine Entered In ") == 0)
            entered.push_back(line.text);
    EXPECT_EQ(entered,
              (std::vector<std::string>{"-----StateMachine Entered In WaitingForHideGadsmeState state",
                                        "-----StateMachine Entered In ShowGadsmeState state",
                                        "-----StateMachine Entered In WaitingGadsmeState state"}));

    // The video is still enabled and the cooldown is 0, so Hide, the wait and the next Show all
    // happen inside this one click.
    Tap();
    EXPECT_EQ(Hides(), 1);
    EXPECT_EQ(Shows(), 2);
    EXPECT_TRUE(In<WaitingForHideGadsmeState>());

    // Only the new showing's wait may leave; the one the tap ended stays ended.
    video->SetEnabled(false);
    // One more Hide is expected, from 1 to 2. If the first showing's wait were still alive, it
    // would see the disabled video too and could hide a second time.
    host.Step(3);
    EXPECT_EQ(Hides(), 2);
    EXPECT_EQ(clickable->OnClicked.Count(), 0u);
}

TEST_F(GadsmeCycleTest, UnknownStatesAreLoggedAndDuplicatesRefused) {
    engine::GameObject* go = engine::GameObject::Create("Owner");
    GadsmeStateMachine lonely(go->AliveToken());
    // Hides the fixture's member of the same name, which stays null because this test does not
    // call Build.
    auto* animator = go->AddComponent<engine::Animator>();
    lonely.Add(std::make_unique<HideAdState>(animator, &lonely));
    engine::LogCapture log;
    // Only HideAdState was added, so this entry must log an error and leave the machine without a
    // current state.
    lonely.Enter<ShowGadsmeState>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GadsmeStateMachine doesn't contain such type as ShowGadsmeState"));
    EXPECT_EQ(lonely.CurrentState(), nullptr);
    EXPECT_THROW(lonely.Add(std::make_unique<HideAdState>(animator, &lonely)), std::invalid_argument);
}

TEST_F(GadsmeCycleTest, ANegativeCooldownFailsItsWaitAndTheCycleStaysWaiting) {
    Build(-1, true);
    engine::LogCapture log;
    machine->Enter<WaitingGadsmeState>();
    // The failed wait must not fall through to Show, although the video is already on.
    host.AdvanceSeconds(2);
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(In<WaitingGadsmeState>());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be negative"));
}

TEST_F(GadsmeCycleTest, NothingRunsOnceTheOwnerIsDestroyed) {
    Build(1, false);
    machine->Enter<WaitingGadsmeState>();
    // The 1 s cooldown would run out within the 2 s below, with the video enabled, so zero shows
    // means that the wait ended with its owner.
    engine::Object::Destroy(owner);
    video->SetEnabled(true);
    host.AdvanceSeconds(2);
    EXPECT_EQ(Shows(), 0);
    Tap();
    EXPECT_EQ(Hides(), 0);
}

TEST_F(GadsmeCycleTest, ANewEntryOfTheWaitCallsOffTheRunningCooldown) {
    Build(5, true);
    machine->Enter<WaitingGadsmeState>();
    host.AdvanceSeconds(3);
    // Re-entered at 3 s, so the new cooldown ends at 8 s. At 5.5 s the first one would already
    // have shown the video; at 8.5 s only the second one has.
    machine->Enter<WaitingGadsmeState>();
    host.AdvanceSeconds(2.5);
    EXPECT_EQ(Shows(), 0);
    host.AdvanceSeconds(3);
    EXPECT_EQ(Shows(), 1);
}

} // namespace
