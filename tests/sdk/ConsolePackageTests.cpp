/*
 * Checks the debug console's registry of named options, buttons and text fields, by adding options
 * and then pressing, reading and writing them by name. The registry is reached through static
 * calls, so each test creates its own TestHost first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TestHost.h"
#include "sdk/DebugConsole/ConsolePackage.h"

using namespace engine;
using sdk::ConsolePackage;

TEST(ConsolePackageTest, OptionsByNameAndCategory) {
    TestHost host;
    EXPECT_FALSE(ConsolePackage::IsInitialized());
    int completed = 0;
    std::string level;
    ConsolePackage::AddButton("CompleteLevel", "current_level", [&] { ++completed; });
    ConsolePackage::AddButton("FailLevel", "current_level", [] {});
    ConsolePackage::AddTextField(
        "InputValue", "load_level", [&] { return level; }, [&](const std::string& t) { level = t; });
    // Registering a name again replaces it in place.
    ConsolePackage::AddButton("CompleteLevel", "current_level", [&] { completed += 10; });

    // Four Add calls leave three options, and the replaced CompleteLevel is still at index 0.
    auto options = ConsolePackage::Options();
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].name, "CompleteLevel");
    EXPECT_EQ(ConsolePackage::OptionsInCategory("current_level").size(), 2u);

    EXPECT_TRUE(ConsolePackage::Press("CompleteLevel"));
    // 10 shows that the second handler alone ran: the first would give 1, and both together 11.
    EXPECT_EQ(completed, 10);
    EXPECT_FALSE(ConsolePackage::Press("InputValue")); // not a button
    EXPECT_FALSE(ConsolePackage::Press("Missing"));
    // The text is not stored in the console: the getter reads level and the setter writes it, so
    // both sides see the same value.
    EXPECT_EQ(ConsolePackage::GetText("InputValue"), "");
    EXPECT_TRUE(ConsolePackage::SetText("InputValue", "12"));
    EXPECT_EQ(level, "12");
    EXPECT_EQ(ConsolePackage::GetText("InputValue"), "12");
    // FailLevel exists but is a button, so it has no setter to call.
    EXPECT_FALSE(ConsolePackage::SetText("FailLevel", "x"));

    ConsolePackage::Init();
    ConsolePackage::Init();
    EXPECT_TRUE(ConsolePackage::IsInitialized());
    // Repeated Init calls are allowed, and each one is counted.
    EXPECT_EQ(ConsolePackage::InitCount(), 2);
}

TEST(ConsolePackageTest, AButtonMayRemoveItself) {
    TestHost host;
    // The handler erases its own entry while Press is running it, so Press must not depend on that
    // entry once the handler has been called.
    ConsolePackage::AddButton("Once", "c", [] { ConsolePackage::RemoveOption("Once"); });
    EXPECT_TRUE(ConsolePackage::Press("Once"));
    EXPECT_TRUE(ConsolePackage::Options().empty());
}
