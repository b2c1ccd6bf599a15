/*
 * Exercises small toolkit pieces on a simulated engine: two scale animations, the consent panel,
 * the example scripts and the mapping of ad events to GameAnalytics. A test builds a TestHost,
 * creates its objects on it and then moves time forward by hand, so the checks compare state at
 * chosen moments instead of waiting. Pulse and ConsentPanel are the shared set-ups and need a
 * running host before they are constructed. Some state outlives a single test, such as the flag
 * behind ExampleObserverTest::Loaded and the event bus, and the tests concerned allow for it or
 * disconnect from it.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "OstrelToolKit/Examples/ExampleGameManager.h"
#include "OstrelToolKit/Examples/ExampleObserverTest.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableEventKeys.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RateUs/RateUsScaleAnimation.h"
#include "OstrelToolKit/Runtime/GDPR/UserConsentUI.h"
#include "OstrelToolKit/SDKImplementations/GameAnalytics/GameAnalyticsAdEvents.h"
#include "OstrelToolKit/UIElements/Animations/UniversalScaleAnimation.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/SceneManager.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Common/SdkEventLog.h"

using namespace Ostrel;

namespace {
// Reads x only, so a scale that differed between the axes would go unnoticed here.
float ScaleOf(const engine::Component* c) {
    return c->transform()->localScale().x;
}

// An animated object plus a count of its finished plays. The listener holds this struct's address,
// so a Pulse has to stay where it was built while the animation can still complete.
struct Pulse {
    engine::GameObject* go = engine::GameObject::Create("Pulse");
    // Members initialise in declaration order, so go has to stay above this line.
    UniversalScaleAnimation* animation = go->AddComponent<UniversalScaleAnimation>();
    int completions = 0;
    Pulse() {
        animation->OnAnimationComplete.AddListener([this] { ++completions; });
    }
};
} // namespace

// With default settings the growth takes about a second: at 0.5 s the scale lies between 1 and
// 1.1, and at 1.1 s it has arrived. The last two seconds show that the animation neither shrinks
// back nor completes a second time.
TEST(UniversalScaleAnimationTest, DefaultsGrowOnceToTheScaleAndStayThere) {
    engine::TestHost host;
    Pulse pulse;
    pulse.animation->Play();
    host.AdvanceSeconds(0.5);
    EXPECT_GT(ScaleOf(pulse.animation), 1.0f);
    EXPECT_LT(ScaleOf(pulse.animation), 1.1f);
    host.AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.1f);
    EXPECT_EQ(pulse.completions, 1);
    host.AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.1f);
    EXPECT_EQ(pulse.completions, 1);
}

TEST(UniversalScaleAnimationTest, TwoLoopsGrowAndShrinkBackEvenWithTheGamePaused) {
    engine::TestHost host;
    // With game time stopped, the animation can only advance if it runs on unscaled time.
    engine::Time::SetTimeScale(0);
    Pulse pulse;
    pulse.animation->_loops = 2;
    pulse.animation->_delay = 0.5f;
    pulse.animation->Play();
    host.AdvanceSeconds(0.4);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.0f); // still in its delay
    // 0.4 + 1.1 = 1.5 s, which is the 0.5 s delay plus one second of growth. This is the turning
    // point between the loops, hence the tolerance in the check below.
    host.AdvanceSeconds(1.1);
    EXPECT_NEAR(ScaleOf(pulse.animation), 1.1f, 0.01f);
    // Now at 2.6 s, just past the end at 0.5 + 2 × 1.0 = 2.5 s. Both loops together count as one
    // completion.
    host.AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.0f);
    EXPECT_EQ(pulse.completions, 1);
    // The time scale is set through a static call, so it is put back for whatever runs next. The
    // checks above are EXPECTs, which do not leave the test, so a failed one still reaches this
    // line.
    engine::Time::SetTimeScale(1);
}

TEST(UniversalScaleAnimationTest, RestartPlaysFromTheStartAndRewindWaitsThere) {
    engine::TestHost host;
    Pulse pulse;
    pulse.animation->_delay = 0.3f;
    pulse.animation->Restart(); // no sequence yet: plays
    // Long enough for the 0.3 s delay and the second of growth.
    host.AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.1f);
    EXPECT_EQ(pulse.completions, 1);

    pulse.animation->Restart();
    // No time has passed since Restart, so the scale must be reset within the call itself and not
    // on the next frame.
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.0f);
    host.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.0f); // the delay runs again
    host.AdvanceSeconds(1.3);
    EXPECT_EQ(pulse.completions, 2);

    // Rewind returns to the start without playing on: two seconds would cover delay and growth
    // (1.3 s), yet the scale stays at 1 and no third completion comes.
    pulse.animation->Rewind();
    host.AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(ScaleOf(pulse.animation), 1.0f);
    EXPECT_EQ(pulse.completions, 2);
}

TEST(UniversalScaleAnimationTest, PlaysOnEnableWhenAskedAndStopsQuietlyWithItsObject) {
    engine::TestHost host;
    Pulse pulse;
    // The flag is set after the component was added to an active object, so the object is switched
    // off and on again to give it an enable that sees the flag.
    pulse.animation->_playOnEnable = true;
    pulse.go->SetActive(false);
    pulse.go->SetActive(true);
    host.AdvanceSeconds(0.5);
    EXPECT_GT(ScaleOf(pulse.animation), 1.0f);
    // Destroyed halfway through the growth. The following second would have carried it past its
    // end, so a count of zero shows that stopping does not report a completion.
    engine::Object::Destroy(pulse.go);
    host.AdvanceSeconds(1);
    EXPECT_EQ(pulse.completions, 0);
}

TEST(UniversalScaleAnimationTest, DestroyingItStopsTheSequencesOfEveryPlay) {
    // Runs once with direct Play calls and once with plays caused by enabling. Host and object are
    // new in each round, so no tween carries over.
    for (const bool byEnable : {false, true}) {
        engine::TestHost host;
        Pulse pulse;
        pulse.animation->_playOnEnable = byEnable;
        auto play = [&] {
            if (!byEnable) {
                pulse.animation->Play();
                return;
            }
            pulse.go->SetActive(false);
            pulse.go->SetActive(true);
        };
        play();
        host.AdvanceSeconds(0.3);
        play(); // the first sequence runs on beside the second
        // The first sequence is now at 0.5 s and the second at 0.2 s, both short of their end at
        // about one second.
        host.AdvanceSeconds(0.2);
        // A lower bound, so the check does not depend on whether tweens inside a sequence are
        // counted as well.
        EXPECT_GE(engine::Tweens::ActiveCount(), 2) << byEnable;

        engine::Object::Destroy(pulse.go);
        // One frame for the destruction to take effect before the tweens are counted.
        host.Step();
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << byEnable;
        // Long enough for both sequences to have finished had either survived.
        host.AdvanceSeconds(2);
        EXPECT_EQ(pulse.completions, 0) << byEnable;
    }
}

// The second Play comes at 0.1 s, in the middle of the first run. By 0.3 s there is exactly one
// completion and the animation is idle, so that call was neither queued nor run in parallel.
TEST(RateUsScaleAnimationTest, APressWhileItPlaysIsIgnored) {
    engine::TestHost host;
    auto* go = engine::GameObject::Create("Ok");
    auto* animation = go->AddComponent<RateUsScaleAnimation>();
    int completions = 0;
    auto c = animation->AnimationComplete.Connect([&] { ++completions; });
    animation->Play();
    host.AdvanceSeconds(0.1);
    animation->Play();
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(ScaleOf(animation), 1.1f);
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play(); // idle again: plays anew
    host.AdvanceSeconds(0.3);
    EXPECT_EQ(completions, 2);
}

namespace {
// A consent panel built by hand in place of a scene. Both buttons are children of the root, so
// they go when the root is destroyed.
struct ConsentPanel {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Consent");
    engine::Button* continueButton = nullptr;
    engine::Button* privacyButton = nullptr;
    UserConsentUI* panel = nullptr;
    ConsentPanel() {
        continueButton = engine::GameObject::CreateWith<engine::RectTransform>("Continue", root->transform())
                             ->AddComponent<engine::Button>();
        privacyButton = engine::GameObject::CreateWith<engine::RectTransform>("Privacy", root->transform())
                            ->AddComponent<engine::Button>();
        panel = root->AddComponent<UserConsentUI>();
        // The buttons are assigned only after the component exists, so SetUp is called once the
        // constructor has finished.
        panel->_continue = continueButton;
        panel->_privacyPolicy = privacyButton;
    }
    // The links recorded by the application of the running engine. The reference points into that
    // engine, so it must not be kept beyond the host.
    static const std::vector<std::string>& Opened() { return engine::Engine::Instance().App().openedUrls; }
};
} // namespace

TEST(UserConsentUITest, PrivacyOpensTheLinkAndContinueClosesAfterTheCallback) {
    engine::TestHost host;
    ConsentPanel consent;
    bool aliveInCallback = false;
    int calls = 0;
    consent.panel->SetUp("https://example.com/privacy", [&] {
        ++calls;
        aliveInCallback = consent.root->IsAlive();
    });
    // Setting the panel up again must replace the first set-up and not add to it: otherwise one
    // press on Continue would give two calls, and two presses on Privacy four links.
    consent.panel->SetUp("https://example.com/privacy", [&] {
        ++calls;
        aliveInCallback = consent.root->IsAlive();
    });

    consent.privacyButton->Press();
    consent.privacyButton->Press();
    EXPECT_EQ(ConsentPanel::Opened(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/privacy"}));
    EXPECT_TRUE(consent.root->IsAlive());

    // The root stops being alive during the press, but the button is looked at after the next
    // frame, when a raw pointer to it could dangle. The Ref reads as null instead.
    engine::Ref<engine::Button> continueRef = consent.continueButton;
    consent.continueButton->Press();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(consent.root->IsAlive());
    host.Step();
    EXPECT_EQ(continueRef.get(), nullptr);
}

TEST(UserConsentUITest, ContinueWithoutACallbackStillClosesAndThePanelOutlivesSceneLoads) {
    engine::TestHost host;
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    ConsentPanel consent;
    // Gives the panel a frame of its own before the scene changes.
    host.Step();
    engine::SceneManager::LoadSceneAsync("Other");
    host.Step(3);
    // An ASSERT, because the rest of the test uses the panel and its buttons through raw pointers.
    ASSERT_TRUE(consent.root->IsAlive());

    engine::LogCapture log;
    // An empty link and a null callback are both accepted: the first turns a press into a warning,
    // the second leaves Continue with nothing to call before it closes the panel.
    consent.panel->SetUp("", nullptr);
    consent.privacyButton->Press(); // no link: nothing to open
    EXPECT_TRUE(ConsentPanel::Opened().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "privacy policy link"));
    consent.continueButton->Press();
    EXPECT_FALSE(consent.root->IsAlive());
}

TEST(UserConsentUITest, OnlyWebLinksAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com/privacy", true},
        {"HTTPS://example.com/privacy", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://example.com#Intent;end", false},
        {"market://details?id=com.example", false},
        {"httpsx://example.com", false},
        {"https://", false},
        {"example.com/privacy", false},
        {" https://example.com", false},
    };
    for (const auto& [link, opens] : cases) {
        // A new host for each link, so the list of opened links starts empty.
        engine::TestHost host;
        engine::LogCapture log;
        ConsentPanel consent;
        consent.panel->SetUp(link, nullptr);
        consent.privacyButton->Press();
        EXPECT_EQ(ConsentPanel::Opened(), opens ? std::vector<std::string>{link} : std::vector<std::string>{})
            << link;
        // The warning appears exactly when the link is refused, and in both cases the panel stays
        // open.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "not a web link"), !opens) << link;
        EXPECT_TRUE(consent.root->IsAlive()) << link;
    }
}

TEST(ExampleScriptsTest, TheGameManagerStartsTheToolkitWhenCreated) {
    engine::TestHost host;
    auto& kit = OstrelToolKit::Instance();
    ASSERT_EQ(kit.adManager(), nullptr);
    engine::GameObject::Create("GameManager")->AddComponent<ExampleGameManager>();
    // The ad manager exists as soon as the component is added, while initialisation needs further
    // frames, here up to five seconds.
    EXPECT_NE(kit.adManager(), nullptr);
    EXPECT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
}

TEST(ExampleScriptsTest, EachReleaseStartsOrCompletesTheNextLevel) {
    engine::TestHost host;
    std::vector<std::int32_t> cycles;
    std::vector<std::int32_t> levels;
    auto c = EventsObserver::Instance().Connect("Start", [&](ObservableData* data) {
        // any_cast throws unless the stored type is exactly std::int32_t, so the test also fixes
        // the type of these two values.
        levels.push_back(std::any_cast<std::int32_t>(data->at(ObservableEventKeys::LevelNumber)));
        cycles.push_back(std::any_cast<std::int32_t>(data->at(ObservableEventKeys::LevelCycleNumber)));
    });
    int wins = 0;
    auto w = EventsObserver::Instance().Connect("Win", [&](ObservableData*) { ++wins; });

    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Bench");
    auto* bench = go->AddComponent<ExampleObserverTest>();
    auto* levelText = engine::GameObject::CreateWith<engine::RectTransform>("Level", go->transform())
                          ->AddComponent<engine::Text>();
    auto* cooldown = engine::GameObject::CreateWith<engine::RectTransform>("Cooldown", go->transform())
                         ->AddComponent<engine::Text>();
    cooldown->SetText("30");
    bench->_levelText = levelText;
    bench->_cooldownText = cooldown;
    // The first frame clears the placeholder "30" and marks the bench as loaded.
    host.Step();
    EXPECT_EQ(cooldown->text(), "");
    EXPECT_TRUE(ExampleObserverTest::Loaded());

    engine::TestPointer finger(host);
    // A tap followed by enough time for the bench to handle the release.
    auto click = [&] {
        finger.Tap({100, 100});
        host.AdvanceSeconds(0.2);
    };
    click();
    EXPECT_EQ(levelText->text(), "Level = 1");
    click();
    EXPECT_EQ(levelText->text(), "Level completed = 1");
    EXPECT_EQ(wins, 1);
    // The two clicks above played level 1. Eight more, two to a level, play levels 2 to 5, which
    // makes five starts and five wins.
    for (int i = 0; i < 8; ++i)
        click(); // each next level starts on the release after the one that completed the last
    EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // The cycle number goes from 0 to 1 with level 3 and stays there up to level 5.
    EXPECT_EQ(cycles, (std::vector<std::int32_t>{0, 0, 1, 1, 1}));
    EXPECT_EQ(wins, 5);
    // The handlers refer to local variables and the bus is shared, so they must be gone before the
    // test ends.
    c.Disconnect();
    w.Disconnect();
}

TEST(ExampleScriptsTest, TheFirstSceneIsLoadedOncePerRunWhateverTheBenchesStarted) {
    engine::TestHost host;
    int loads = 0;
    engine::SceneManager::RegisterScene("First", [&](engine::Scene&) { ++loads; });
    auto bench = [&] {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Bench");
        // Keeps the bench alive when loading "First" replaces the current scene.
        engine::Object::DontDestroyOnLoad(go);
        // The name is set before any frame runs, in time for the load that happens as the host
        // advances.
        go->AddComponent<ExampleObserverTest>()->_firstSceneName = "First";
        host.AdvanceSeconds(0.5);
    };
    bench();
    ASSERT_TRUE(ExampleObserverTest::Loaded());
    const int afterFirst = loads; // none when an earlier bench of this run loaded it already
    // The count is 0 or 1 depending on which tests ran before in this process, so only the
    // difference made by the second bench is fixed below.
    EXPECT_LE(afterFirst, 1);
    bench();
    EXPECT_EQ(loads, afterFirst);
}

TEST(ExampleScriptsTest, TheRewardedButtonLocksOnCompletionAndTurnsCyanOnClosing) {
    engine::TestHost host;
    auto& kit = OstrelToolKit::Instance();
    kit.Initilize();
    ASSERT_TRUE(host.StepUntil([&] { return kit.wasInitialized(); }, 5.0));
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Bench");
    auto* bench = go->AddComponent<ExampleObserverTest>();
    auto* rw = go->AddComponent<engine::Button>();
    rw->SetImage(go->AddComponent<engine::Image>());
    bench->_rw = rw;
    // No frame runs between this call and the checks, so the ad completes and closes within
    // showRW. The colour expected afterwards is red 0, green 1, blue 1, fully opaque.
    bench->showRW();
    EXPECT_FALSE(rw->interactable());
    const engine::Color color = rw->image()->color();
    EXPECT_EQ(color.r, 0);
    EXPECT_EQ(color.g, 1);
    EXPECT_EQ(color.b, 1);
    EXPECT_EQ(color.a, 1);
}

TEST(GameAnalyticsAdEventsTest, ActionsPassByNumberAndTypesMapToTheServicesTypes) {
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdActionsEnum::Shown), sdk::GAAdAction::Show);
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdActionsEnum::Failed), sdk::GAAdAction::FailedShow);
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdActionsEnum::RewardRecieved), sdk::GAAdAction::RewardReceived);
    // Actions keep their number, so Watched arrives as 9 and Hidden, further down, is recorded as
    // 7.
    EXPECT_EQ(static_cast<int>(GameAnalyticsAdEvents::Decode(AdActionsEnum::Watched)), 9);
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdTypes::Banner), sdk::GAAdType::Banner);
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdTypes::Interstitial), sdk::GAAdType::Interstitial);
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(AdTypes::Rewarded), sdk::GAAdType::RewardedVideo);
    // Types are mapped by name, and a number outside the enum becomes Undefined instead of being
    // passed through.
    EXPECT_EQ(GameAnalyticsAdEvents::Decode(static_cast<AdTypes>(7)), sdk::GAAdType::Undefined);

    // Decode works without an engine. The host is needed from here on, where an event is sent and
    // its record read back.
    engine::TestHost host;
    GameAnalyticsAdEvents::SendAdEvent(AdActionsEnum::Hidden, AdTypes::Rewarded, "dummy",
                                       "ad_rewarded_upgrade");
    auto records = sdk::SdkEventLog::ReadAll("GameAnalytics", "NewAdEvent");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["args"]["action"], "7");
    EXPECT_EQ(records[0]["args"]["type"], sdk::ToString(sdk::GAAdType::RewardedVideo));
    EXPECT_EQ(records[0]["args"]["placement"], "ad_rewarded_upgrade");
}
