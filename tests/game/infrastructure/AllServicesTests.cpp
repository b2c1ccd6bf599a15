/*
 * Tests the service container, the base class of services and the polling helper
 * TaskUtils::WaitUntil. RegisterSingle puts a shared service into the slot of its template type
 * and calls Initalize, where the base class looks for a boot object that can run coroutines. A
 * TestHost comes first in every test, because the slots last for one run and the waits advance
 * with the host's time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/Infrastructure/TaskUtils.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "engine/Time.h"
#include "game/data/GameDataTestSupport.h"

namespace {
// Counts its initializations and exposes the inherited runner. The override has to call the base
// version, which is what looks up the runner.
class CounterService : public Service {
public:
    int initialized = 0;
    void Initalize() override {
        Service::Initalize();
        ++initialized;
    }
    bool HasRunner() const { return static_cast<bool>(coroutineRunner); }
    ICoroutineRunner* Runner() const { return coroutineRunner.get(); }
};
// Adds nothing; it exists to be a second type, so the slot test can tell the registered type from
// the object's own.
class SpecialCounterService : public CounterService {};

class BrokenService : public Service {
public:
    void Initalize() override { throw std::runtime_error("config asset missing"); }
};
} // namespace

TEST(AllServicesTest, SlotsAreByExactTypeAndEmptyUntilRegistered) {
    engine::TestHost host;
    auto& services = AllServices::Container();
    EXPECT_EQ(services.Single<CounterService>(), nullptr);

    auto special = std::make_shared<SpecialCounterService>();
    // The explicit template argument picks the slot, not the type of the pointer passed in.
    services.RegisterSingle<CounterService>(special);
    EXPECT_EQ(services.Single<CounterService>(), special.get());
    EXPECT_EQ(services.Single<SpecialCounterService>(), nullptr); // only by the type it was registered as
    EXPECT_EQ(special->initialized, 1);
}

TEST(AllServicesTest, RegisteringAgainReplacesAndInitializesTheNewOne) {
    engine::TestHost host;
    auto& services = AllServices::Container();
    auto first = std::make_shared<CounterService>();
    auto second = std::make_shared<CounterService>();
    services.RegisterSingle<CounterService>(first);
    services.RegisterSingle<CounterService>(second);
    EXPECT_EQ(services.Single<CounterService>(), second.get());
    // Still 1: replacing a service does not initialize the old one again.
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(second->initialized, 1);
}

TEST(AllServicesTest, ANewRunStartsWithEmptySlots) {
    engine::TestHost host;
    AllServices::Container().RegisterSingle<CounterService>(std::make_shared<CounterService>());
    host.Restart();
    EXPECT_EQ(AllServices::Container().Single<CounterService>(), nullptr);
}

TEST(AllServicesTest, AFailingRegistrationIsLoggedWithItsTypeAndRethrown) {
    engine::TestHost host;
    engine::LogCapture log;
    EXPECT_THROW(AllServices::Container().RegisterSingle<BrokenService>(std::make_shared<BrokenService>()),
                 std::runtime_error);
    // Both parts are needed to trace a failure: the type says which service it was, the
    // exception's text says why.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BrokenService"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "config asset missing"));
}

TEST(ServiceTest, InitalizeFindsTheBootObjectOrNothing) {
    engine::TestHost host;
    auto lonely = std::make_shared<CounterService>();
    AllServices::Container().RegisterSingle<CounterService>(lonely);
    // The runner is looked up during registration, so a service registered before the boot object
    // exists has none.
    EXPECT_FALSE(lonely->HasRunner());

    TestBootObject* boot = TestBootObject::Create();
    auto service = std::make_shared<CounterService>();
    AllServices::Container().RegisterSingle<CounterService>(service);
    ASSERT_TRUE(service->HasRunner());
    // The cast yields the address of the interface part, which may differ from that of the whole
    // object.
    EXPECT_EQ(service->Runner(), static_cast<ICoroutineRunner*>(boot));

    // A routine started through the runner runs on the boot object.
    int steps = 0;
    // The counter is a parameter, not a capture: a coroutine keeps its parameters in its frame,
    // whereas captures stay in the lambda object and are lost with it.
    auto routine = [](int& counter) -> engine::Routine {
        ++counter;
        co_await engine::NextFrame();
        ++counter;
    };
    service->Runner()->StartCoroutine(routine(steps));
    // The routine runs up to its first co_await inside StartCoroutine; the second count needs a
    // later frame.
    EXPECT_EQ(steps, 1);
    host.Step(2);
    EXPECT_EQ(steps, 2);

    engine::Object::Destroy(boot->gameObject());
    EXPECT_FALSE(service->HasRunner()); // never a dangling runner
}

TEST(TaskUtilsTest, AnAlreadyTruePredicateFinishesInsideTheCall) {
    engine::TestHost host;
    int asked = 0;
    auto task = TaskUtils::WaitUntil(
        [&] {
            ++asked;
            return true;
        },
        100);
    // No frame has been stepped, so the predicate must be asked before the first sleep.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(asked, 1);
}

TEST(TaskUtilsTest, PollsEverySleepUntilThePredicateHolds) {
    engine::TestHost host;
    int asked = 0;
    auto task = TaskUtils::WaitUntil(
        [&] {
            ++asked;
            return engine::Time::unscaledTime() >= 0.25f;
        },
        100);
    // The sleep of 100 is in milliseconds. At 0.2 s the limit of 0.25 is not reached; another 0.15
    // s brings the clock to 0.35, past the poll at 0.3.
    host.AdvanceSeconds(0.2);
    EXPECT_FALSE(task.IsCompleted());
    host.AdvanceSeconds(0.15);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(asked, 4); // at once, then at 0.1 s, 0.2 s and 0.3 s
}

TEST(TaskUtilsTest, AZeroSleepWaitsAFrameAtATimeInsteadOfSpinning) {
    engine::TestHost host;
    int asked = 0;
    // The first question comes inside the call and the rest on later frames. Without a frame
    // between them, a predicate that waits for the game to move on would block it for good.
    auto task = TaskUtils::WaitUntil([&] { return ++asked >= 3; }, 0);
    EXPECT_FALSE(task.IsCompleted());
    host.Step(3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(asked, 3);
}
