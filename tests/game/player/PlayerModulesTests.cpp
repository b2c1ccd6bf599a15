#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Player/Modules/AllPlayerModules.h"
#include "engine/TestHost.h"

namespace {
struct Base : PlayerModule {
    using PlayerModule::PlayerModule;
};
struct Derived : Base {
    using Base::Base;
};
struct Other : PlayerModule {
    using PlayerModule::PlayerModule;
};
} // namespace

// Lookups by type keep their answer; a module registered later is still found,
// the first registered match still wins, and a type nobody registered gives null.
TEST(PlayerModulesTest, LookupsByTypeFollowRegistration) {
    engine::TestHost host;
    AllPlayerModules modules;
    EXPECT_EQ(modules.Single<Base>(), nullptr);
    Derived* derived = modules.RegisterSingle(std::make_unique<Derived>(nullptr));
    EXPECT_EQ(modules.Single<Base>(), derived); // a subclass answers for its base
    EXPECT_EQ(modules.Single<Derived>(), derived);
    EXPECT_EQ(modules.Single<Other>(), nullptr);
    Other* other = modules.RegisterSingle(std::make_unique<Other>(nullptr));
    modules.RegisterSingle(std::make_unique<Base>(nullptr));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(modules.Single<Other>(), other);
        EXPECT_EQ(modules.Single<Base>(), derived);
        EXPECT_EQ(modules.Single<PlayerModule>(), derived);
    }
    EXPECT_EQ(modules.Count(), 3u);
}
