/*
 * Checks when Gadsme reports loaded content: it takes Init, a main camera, a reachable network and
 * the scripted delay. The fixture subscribes to ContentLoaded and collects the placement names,
 * while the tests advance the host's time to see when one arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/TestHost.h"
#include "sdk/InGameAds/Gadsme.h"

using namespace engine;
using sdk::Gadsme;

namespace {
struct GadsmeTest : ::testing::Test {
    TestHost host;
    std::vector<std::string> loaded;
    // Declared last, so it is destroyed before the vector its handler writes to and before the
    // host.
    Connection connection;
    void SetUp() override {
        connection = Gadsme::ContentLoaded().Connect([this](const std::string& p) { loaded.push_back(p); });
    }
};
} // namespace

TEST_F(GadsmeTest, ContentLoadsAfterInitWithACamera) {
    Gadsme::Script().contentLoadDelayMs = 1000;
    auto* camera = GameObject::Create("Main Camera");
    Gadsme::SetMainCamera(camera);
    Gadsme::Init();
    // The two steps bracket the 1000 ms delay: nothing at 0.9 s, loaded by 1.1 s.
    host.AdvanceSeconds(0.9);
    EXPECT_TRUE(loaded.empty());
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(loaded, std::vector<std::string>{Gadsme::PlacementName});
    Gadsme::Init(); // a second Init loads nothing more
    host.AdvanceSeconds(5);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(GadsmeTest, NothingLoadsOfflineOrWithoutACamera) {
    Gadsme::Script().contentLoadDelayMs = 100;
    Gadsme::Init();
    host.AdvanceSeconds(2);
    EXPECT_TRUE(loaded.empty()); // no camera yet

    // The network goes before the camera comes, so a single condition is missing at each stage.
    // Init is not repeated: the load follows once both are present.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Gadsme::SetMainCamera(GameObject::Create("Main Camera"));
    host.AdvanceSeconds(2);
    EXPECT_TRUE(loaded.empty());
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    host.AdvanceSeconds(0.2);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(GadsmeTest, NoContentMeansNoLoad) {
    Gadsme::Script().noContent = true;
    Gadsme::SetMainCamera(GameObject::Create("Main Camera"));
    Gadsme::Init();
    // Camera, Init and network are all in place, so noContent is what keeps the list empty.
    host.AdvanceSeconds(10);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(GadsmeTest, TheCameraIsReplacedAndForgottenWhenDestroyed) {
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    Gadsme::SetMainCamera(first);
    Gadsme::SetMainCamera(second);
    EXPECT_EQ(Gadsme::MainCamera(), second);
    // The camera reads as null straight after Destroy, with no frame in between, so callers do not
    // get a pointer to a destroyed object.
    Object::Destroy(second);
    EXPECT_EQ(Gadsme::MainCamera(), nullptr);
}
