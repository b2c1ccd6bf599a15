#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsoleHandler.h"
#include "OstrelToolKit/Runtime/Core/DebugConsoleLauncher/DebugConsoleLauncher.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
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

TEST(DebugConsoleLauncherTest, EachConsoleButtonRaisesItsOwnEventAndLoadLevelCarriesTheTypedText) {
    engine::TestHost host;
    std::ofstream(host.dataDir() / "remote_config.json") << R"({"IsDebug":"true"})";
    OstrelToolKit::Instance().Initilize();
    ASSERT_TRUE(host.StepUntil([] { return sdk::ConsolePackage::IsInitialized(); }, 10.0));

    auto& handler = DebugConsoleHandler::Instance();
    std::vector<std::string> raised;
    std::vector<std::string> levels;
    std::vector<engine::Connection> connections;
    connections.push_back(handler.OnCompleteLevel.Connect([&] { raised.push_back("OnCompleteLevel"); }));
    connections.push_back(handler.OnFailLevel.Connect([&] { raised.push_back("OnFailLevel"); }));
    connections.push_back(handler.OnNextLevelClick.Connect([&] { raised.push_back("OnNextLevelClick"); }));
    connections.push_back(
        handler.OnShowMediationDebugger.Connect([&] { raised.push_back("OnShowMediationDebugger"); }));
    connections.push_back(handler.OnLevelClick.Connect([&](const std::any& level) {
        raised.push_back("OnLevelClick");
        levels.push_back(std::any_cast<std::string>(level));
    }));

    const struct {
        const char* option;
        const char* category;
        const char* event;
    } buttons[] = {
        {"ShowMediationDebugger", "apploving_settings", "OnShowMediationDebugger"},
        {"LoadNextLevel", "load_next_level", "OnNextLevelClick"},
        {"CompleteLevel", "current_level", "OnCompleteLevel"},
        {"FailLevel", "current_level", "OnFailLevel"},
        {"LoadLevel", "load_level", "OnLevelClick"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.option);
        raised.clear();
        const auto inCategory = sdk::ConsolePackage::OptionsInCategory(b.category);
        EXPECT_TRUE(std::any_of(inCategory.begin(), inCategory.end(),
                                [&](const sdk::ConsoleOption& o) { return o.name == b.option; }));
        ASSERT_TRUE(sdk::ConsolePackage::Press(b.option));
        EXPECT_EQ(raised, std::vector<std::string>{b.event});
    }

    const auto levelOptions = sdk::ConsolePackage::OptionsInCategory("load_level");
    EXPECT_TRUE(std::any_of(levelOptions.begin(), levelOptions.end(), [](const sdk::ConsoleOption& o) {
        return o.name == "InputValue" && o.kind == sdk::ConsoleOptionKind::TextField;
    }));
    ASSERT_TRUE(sdk::ConsolePackage::SetText("InputValue", "12"));
    EXPECT_EQ(sdk::ConsolePackage::GetText("InputValue"), "12");
    ASSERT_TRUE(sdk::ConsolePackage::Press("LoadLevel"));
    EXPECT_EQ(levels, (std::vector<std::string>{"", "12"})); // nothing typed at first: the empty text
}

TEST(DebugConsoleLauncherTest, ALauncherThatFindsTheSwitchOnOpensAtOnceAndWaitsForNoUpdate) {
    engine::TestHost host;
    std::ofstream(host.dataDir() / "remote_config.json") << R"({"IsDebug":"true"})";
    OstrelToolKit::Instance().Initilize();
    ASSERT_TRUE(host.StepUntil([] { return sdk::ConsolePackage::InitCount() == 2; }, 10.0));

    RemoteConfigImplementation().Start(&DebugConsoleHandler::Instance());
    EXPECT_EQ(sdk::ConsolePackage::InitCount(), 3);
    // Only the start-up's own launcher, still waiting on updates, opens it again.
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", ObservableData{});
    EXPECT_EQ(sdk::ConsolePackage::InitCount(), 4);
}
