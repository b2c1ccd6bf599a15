/*
 * Compares the two ways the debug console can start. The editor launcher opens the console package
 * with the shared handler, after which pressing an option reaches the handler's signals. The dummy
 * writes one note to the log and leaves the package untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsoleHandler.h"
#include "OstrelToolKit/Runtime/Core/DebugConsoleLauncher/DebugConsoleLauncher.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "engine/TestHost.h"
#include "sdk/DebugConsole/ConsolePackage.h"

using namespace Ostrel;

TEST(DebugConsoleLauncherTest, TheEditorLauncherOpensTheConsoleAtOnceWithTheSwitchOff) {
    engine::TestHost host;
    auto& handler = DebugConsoleHandler::Instance();
    int completed = 0;
    engine::Connection connection = handler.OnCompleteLevel.Connect([&] { ++completed; });

    EditorImplementation().Start(&handler);
    EXPECT_EQ(sdk::ConsolePackage::InitCount(), 1);
    // The press travels from the package to the handler and fires OnCompleteLevel, so completed
    // rises to 1. This needs the handler passed to Start.
    EXPECT_TRUE(sdk::ConsolePackage::Press("CompleteLevel"));
    EXPECT_EQ(completed, 1);

    // It waits for no remote update: a later one opens nothing more.
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", ObservableData{});
    EXPECT_EQ(sdk::ConsolePackage::InitCount(), 1);
    connection.Disconnect();
}

TEST(DebugConsoleLauncherTest, TheDummyConsoleOnlyNotesItsStart) {
    engine::TestHost host;
    std::vector<std::string> notes;
    auto previous = OstrelGamesLoger::SetSink([&](bool, const std::string& m) { notes.push_back(m); });
    DummyImplementation().Init();
    // The sink captures notes by reference, so the previous one has to be back before notes goes
    // out of scope.
    OstrelGamesLoger::SetSink(previous);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "[DebugConsole] Dummy Implementation - inited"),
              notes.end());
    EXPECT_FALSE(sdk::ConsolePackage::IsInitialized());
    EXPECT_TRUE(sdk::ConsolePackage::Options().empty());
}
