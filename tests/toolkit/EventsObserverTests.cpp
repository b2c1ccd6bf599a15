/*
 * Pins down how EventsObserver delivers string-named events. Subscribers register a member
 * function with its object, a free function or a lambda through Connect, and RaiseEvent calls them
 * in order of registration. A raise works on the list as it stood at its start, but skips handlers
 * whose owner has since been destroyed. Handlers write their names to the shared g_calls, which
 * SetUp clears, and the tests compare that sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsNameCreator.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TestHost.h"

using namespace Ostrel;

namespace {
// Global because FreeHandler is a plain function and cannot capture anything.
std::vector<std::string> g_calls;

struct Listener : EventsSubscriber {
    std::string name;
    explicit Listener(std::string n) : name(std::move(n)) {}
    void OnEvent(ObservableData*) { g_calls.push_back(name); }
    void OnEventThenLeave(ObservableData*) {
        g_calls.push_back(name);
        // Unsubscribing needs the same function, event name and object as the subscription. It
        // happens here while the raise is still going through its handlers.
        EventsObserver::Instance().UnsubscribeFromEvent<&Listener::OnEventThenLeave>("Win", this);
    }
};

// Unlike Listener, this is owned by the engine and has no EventsSubscriber base, so it covers the
// other way an owner can disappear.
struct SceneListener : engine::Component {
    void OnEvent(ObservableData*) { g_calls.push_back("scene"); }
};

void FreeHandler(ObservableData* data) {
    g_calls.push_back(data ? "free" : "free-null");
}

class EventsObserverTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::TestHost host;
    // Bound to the bus of the run that the host above has started. After a restart Instance() has
    // to be asked again.
    EventsObserver& bus = EventsObserver::Instance();
};
} // namespace

TEST_F(EventsObserverTest, DuplicateRegistrationsRunOncePerRegistrationAndLeaveOneAtATime) {
    Listener a("a");
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &a);
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &a);
    bus.RaiseEvent("Win");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a"}));
    g_calls.clear();
    bus.UnsubscribeFromEvent<&Listener::OnEvent>("Win", &a);
    bus.RaiseEvent("Win");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventsObserverTest, UnsubscribeRemovesTheLastEqualRegistration) {
    Listener a("a"), b("b");
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &a);
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &b);
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &a);
    // The list is a, b, a. Removing the last match leaves a, b, whereas removing the first would
    // leave b, a.
    bus.UnsubscribeFromEvent<&Listener::OnEvent>("Win", &a);
    bus.UnsubscribeFromEvent<&Listener::OnEvent>("Fail", &a); // no entry: nothing happens
    bus.UnsubscribeFromEvent("Win", &FreeHandler);            // never subscribed
    bus.RaiseEvent("Win");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventsObserverTest, NullPayloadReachesTheHandlerAsNull) {
    bus.SubscribeToEvent("RequestNativeShow", &FreeHandler);
    // Raising with no payload passes a null pointer, while the empty map in the next raise arrives
    // as a valid pointer. Handlers have to tell the two apart before they read.
    bus.RaiseEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow));
    bus.RaiseEvent("RequestNativeShow", ObservableData{});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"free-null", "free"}));
}

TEST_F(EventsObserverTest, AllHandlersOfARaiseShareOneMap) {
    std::vector<ObservableData*> seen;
    auto c1 = bus.Connect("Start", [&](ObservableData* d) { seen.push_back(d); });
    auto c2 = bus.Connect("Start", [&](ObservableData* d) { seen.push_back(d); });
    ObservableData payload{{"level_number", 3}};
    bus.RaiseEvent("Start", &payload);
    ASSERT_EQ(seen.size(), 2u);
    // The handlers get the address of the caller's own map, not a copy, so a change made by one is
    // visible to the next and to the caller.
    EXPECT_EQ(seen[0], &payload);
    EXPECT_EQ(seen[1], &payload);
    c1.Disconnect();
    bus.RaiseEvent("Start", &payload);
    // Two calls from the first raise plus one from the second, since c1 has left.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(EventsObserverTest, ListChangesDuringARaiseApplyFromTheNextRaise) {
    Listener leaver("leaver"), other("other"), late("late");
    bus.SubscribeToEvent<&Listener::OnEventThenLeave>("Win", &leaver);
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &other);
    auto joiner = bus.Connect("Win", [&](ObservableData*) {
        g_calls.push_back("joiner");
        bus.SubscribeToEvent<&Listener::OnEvent>("Win", &late);
    });
    // Unsubscribed during the raise but still part of it.
    auto remover = bus.Connect("Win", [&](ObservableData*) {
        g_calls.push_back("remover");
        bus.UnsubscribeFromEvent<&Listener::OnEvent>("Win", &other);
    });
    // All four run, although leaver has removed itself by then and other is removed by the last
    // handler. The late listener joins during this raise and has to wait for the next.
    bus.RaiseEvent("Win");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"leaver", "other", "joiner", "remover"}));
    // With these two gone as well, late is the one handler left for the second raise.
    joiner.Disconnect();
    remover.Disconnect();
    g_calls.clear();
    bus.RaiseEvent("Win");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventsObserverTest, HandlerLeftDuringARaiseStillRunsButOneWhoseOwnerWasDestroyedIsSkipped) {
    auto doomed = std::make_unique<Listener>("doomed");
    Listener survivor("survivor");
    auto* sceneObject = engine::GameObject::Create("listener")->AddComponent<SceneListener>();
    // Connected first so that it runs before the handlers it affects. The survivor is just
    // unsubscribed and still gets its call. The other two lose their owner, and calling them would
    // touch a destroyed object.
    auto killer = bus.Connect("InterstitialHidden", [&](ObservableData*) {
        g_calls.push_back("killer");
        bus.UnsubscribeFromEvent<&Listener::OnEvent>("InterstitialHidden", &survivor);
        // Unsubscribed while the object still exists; the reset follows.
        bus.UnsubscribeFromEvent<&Listener::OnEvent>("InterstitialHidden", doomed.get());
        doomed.reset();
        engine::Object::Destroy(sceneObject->gameObject());
    });
    bus.SubscribeToEvent<&Listener::OnEvent>("InterstitialHidden", doomed.get());
    bus.SubscribeToEvent<&Listener::OnEvent>("InterstitialHidden", &survivor);
    bus.SubscribeToEvent<&SceneListener::OnEvent>("InterstitialHidden", sceneObject);
    bus.RaiseEvent("InterstitialHidden");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"killer", "survivor"}));
}

TEST_F(EventsObserverTest, AThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    Listener before("before"), after("after");
    // Lets the same handler throw in the first raise and return normally in the second, without a
    // change to the list.
    bool fail = true;
    bus.SubscribeToEvent<&Listener::OnEvent>("InterstitialHidden", &before);
    auto thrower = bus.Connect("InterstitialHidden", [&](ObservableData*) {
        if (fail)
            throw std::runtime_error("handler failed");
    });
    bus.SubscribeToEvent<&Listener::OnEvent>("InterstitialHidden", &after);
    EXPECT_THROW(bus.RaiseEvent("InterstitialHidden"), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before"}));
    fail = false;
    g_calls.clear();
    // The failed raise has left the subscriptions and the bus usable: all handlers are still
    // there, and after gets its first call.
    bus.RaiseEvent("InterstitialHidden");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before", "after"}));
}

TEST_F(EventsObserverTest, EmptyOrUnknownEventsDoNothing) {
    EXPECT_NO_THROW(bus.RaiseEvent("Nobody"));
    // Leaves an event that once had a handler and now has none, next to the name above that was
    // never used. The handler would throw if it were still called.
    auto c = bus.Connect("Win", [](ObservableData*) { throw std::runtime_error("must not run"); });
    c.Disconnect();
    EXPECT_NO_THROW(bus.RaiseEvent("Win"));
}

TEST_F(EventsObserverTest, EachEngineRunHasItsOwnBus) {
    Listener a("a");
    bus.SubscribeToEvent<&Listener::OnEvent>("Win", &a);
    host.Restart();
    // The listener is still alive here, so the silence comes from the new bus having no
    // subscriptions, not from a destroyed owner.
    EventsObserver::Instance().RaiseEvent("Win");
    EXPECT_TRUE(g_calls.empty());
}

TEST(EventsNameCreatorTest, JoinsMemberNamesWithoutSeparator) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // Subscribers find events by these exact strings, so the spelling has to match to the letter,
    // RewardRecieved included. Both creators give the same names. A value without a member name is
    // written as its number: 7 with Shown gives 7Shown, and -2 alone gives -2.
    const Case cases[] = {
        {EventsNameCreator::GetName(GameLoopEnum::Win), "Win"},
        {EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), "RemoteConfigUpdated"},
        {EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden), "InterstitialHidden"},
        {EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::RewardRecieved),
         "RewardedRewardRecieved"},
        {EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::AvailabilityStatus),
         "InterstitialAvailabilityStatus"},
        {EventsNameCreator::GetName(GameLoopEnum::PushNotification, PushActionsEnum::PushOpened),
         "PushNotificationPushOpened"},
        {EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), "RequestNativeShow"},
        {AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden), "RewardedHidden"},
        {AdEventsNameCreator::GetName(GameLoopEnum::Start), "Start"},
        {EventsNameCreator::GetName(static_cast<AdTypes>(7), AdActionsEnum::Shown), "7Shown"},
        {EventsNameCreator::GetName(static_cast<GameLoopEnum>(-2)), "-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name, c.expected);
}
