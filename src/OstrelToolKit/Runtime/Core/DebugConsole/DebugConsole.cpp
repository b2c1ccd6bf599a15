/*
 * Puts test buttons and a text field into the SDK's console and passes each press on to a click
 * handler. Init stores the handler, then creates and starts the console implementation, whose
 * buttons call back into the static DebugConsole methods. These share one state object held by the
 * engine: the handler, the implementation and the typed text. A press while no handler is stored
 * does nothing.
 */
#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsole.h"

#include "OstrelToolKit/Runtime/Core/Utils/OstrelGamesLoger.h"
#include "engine/Engine.h"
#include "sdk/DebugConsole/ConsolePackage.h"

namespace Ostrel {
namespace {
// Per engine run.
struct DebugConsoleState {
    IDebugConsoleClickHandler* handler = nullptr;
    std::shared_ptr<IConsoleImplementation> implementation;
    std::string levelValue;
};
DebugConsoleState& State() {
    return engine::Engine::Instance().System<DebugConsoleState>();
}
} // namespace

void ConsolePackageImplementation::Init() {
    sdk::ConsolePackage::Init();
    sdk::ConsolePackage::AddButton("ShowMediationDebugger", "apploving_settings",
                                   [] { DebugConsole::ShowMediationDebugger(); });
    sdk::ConsolePackage::AddButton("LoadNextLevel", "load_next_level", [] { DebugConsole::LoadNextLevel(); });
    sdk::ConsolePackage::AddButton("CompleteLevel", "current_level", [] { DebugConsole::CompleteLevel(); });
    sdk::ConsolePackage::AddButton("FailLevel", "current_level", [] { DebugConsole::FailLevel(); });
    sdk::ConsolePackage::AddTextField(
        "InputValue", "load_level", [] { return DebugConsole::InputValue(); },
        [](const std::string& text) { DebugConsole::SetInputValue(text); });
    // The text is read at the moment of the press and travels as a std::any holding a std::string.
    // Typing 12 therefore sends the text "12", not a number, and a subscriber has to cast it to
    // std::string.
    sdk::ConsolePackage::AddButton("LoadLevel", "load_level",
                                   [] { DebugConsole::LoadLevel(std::any(DebugConsole::InputValue())); });
    OstrelGamesLoger::DebugLog("[DebugConsole] Console package inited");
}

void DummyImplementation::Init() {
    OstrelGamesLoger::DebugLog("[DebugConsole] Dummy Implementation - inited");
}

void DebugConsole::Init(IDebugConsoleClickHandler* handler) {
    // Stored before the implementation starts, so a button already has its target when it first
    // appears. The pointer is not owned here, so the handler must outlive the console.
    State().handler = handler;
    State().implementation = Implementations::CreateImplementation();
    State().implementation->Init();
}

void DebugConsole::ShowMediationDebugger() {
    if (auto* h = State().handler)
        h->RaiseShowMediationDebugger();
}
void DebugConsole::LoadNextLevel() {
    if (auto* h = State().handler)
        h->RaiseLoadNextLevel();
}
void DebugConsole::CompleteLevel() {
    if (auto* h = State().handler)
        h->RaiseLevelComplete();
}
void DebugConsole::FailLevel() {
    if (auto* h = State().handler)
        h->RaiseLevelFail();
}
void DebugConsole::LoadLevel(const std::any& level) {
    if (auto* h = State().handler)
        h->RaiseLoadLevel(level);
}
std::string DebugConsole::InputValue() {
    return State().levelValue;
}
void DebugConsole::SetInputValue(const std::string& value) {
    State().levelValue = value;
}

} // namespace Ostrel
