/*
 * Keeps a registry of named buttons and text fields with their callbacks, and lets a caller
 * operate them by name. The registry and the init count live in one engine system, so the static
 * methods all share the same state. Adding goes through Put, which keeps names unique across both
 * kinds; Press, SetText and GetText look the name up with Find and also demand the right kind.
 * Options can be added and used without Init, as adding and using them does not depend on the
 * count.
 */
#include "sdk/DebugConsole/ConsolePackage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "sdk/Common/SdkEventLog.h"

namespace sdk {
namespace {
constexpr const char* Service = "ConsolePackage";

struct ConsoleState {
    int initCount = 0;
    std::vector<ConsoleOption> options;
};

ConsoleState& State() {
    return engine::Engine::Instance().System<ConsoleState>();
}

// The pointer leads into the vector, so it holds only until an option is added or removed.
ConsoleOption* Find(const std::string& name) {
    for (auto& option : State().options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// An existing option is overwritten whole, kind and callbacks included: adding text field "A" over
// button "A" leaves one text field in the button's old position.
void Put(ConsoleOption option) {
    if (auto* existing = Find(option.name))
        *existing = std::move(option);
    else
        State().options.push_back(std::move(option));
}

} // namespace

void ConsolePackage::Init() {
    // Counts each call, so a second Init gives 2 rather than being ignored.
    int count = ++State().initCount;
    SdkEventLog::Record(Service, "Init", {{"count", count}});
}

bool ConsolePackage::IsInitialized() {
    return State().initCount > 0;
}
int ConsolePackage::InitCount() {
    return State().initCount;
}

void ConsolePackage::AddButton(const std::string& name, const std::string& category,
                               std::function<void()> onPress) {
    SdkEventLog::Record(Service, "AddButton", {{"name", name}, {"category", category}});
    ConsoleOption option;
    option.name = name;
    option.category = category;
    option.kind = ConsoleOptionKind::Button;
    option.onPress = std::move(onPress);
    Put(std::move(option));
}

void ConsolePackage::AddTextField(const std::string& name, const std::string& category,
                                  std::function<std::string()> getText,
                                  std::function<void(const std::string&)> setText) {
    SdkEventLog::Record(Service, "AddTextField", {{"name", name}, {"category", category}});
    ConsoleOption option;
    option.name = name;
    option.category = category;
    option.kind = ConsoleOptionKind::TextField;
    option.getText = std::move(getText);
    option.setText = std::move(setText);
    Put(std::move(option));
}

void ConsolePackage::RemoveOption(const std::string& name) {
    SdkEventLog::Record(Service, "RemoveOption", {{"name", name}});
    std::erase_if(State().options, [&](const ConsoleOption& o) { return o.name == name; });
}

void ConsolePackage::ClearOptions() {
    SdkEventLog::Record(Service, "ClearOptions");
    State().options.clear();
}

// Returns copies, callbacks included, so the caller can change the registry while going through
// the list.
std::vector<ConsoleOption> ConsolePackage::Options() {
    return State().options;
}

std::vector<ConsoleOption> ConsolePackage::OptionsInCategory(const std::string& category) {
    std::vector<ConsoleOption> picked;
    for (const auto& option : State().options)
        if (option.category == category)
            picked.push_back(option);
    return picked;
}

bool ConsolePackage::Press(const std::string& name) {
    auto* option = Find(name);
    // A text field of that name counts as not found. The event is recorded before the handler
    // runs, so events from the handler come after it.
    bool found = option && option->kind == ConsoleOptionKind::Button;
    SdkEventLog::Record(Service, "Press", {{"name", name}, {"found", found}});
    if (!found)
        return false;
    // A copy: the handler may replace or remove its own option.
    auto handler = option->onPress;
    // A button without a handler still counts as pressed.
    if (handler)
        handler();
    return true;
}

bool ConsolePackage::SetText(const std::string& name, const std::string& text) {
    auto* option = Find(name);
    bool found = option && option->kind == ConsoleOptionKind::TextField;
    SdkEventLog::Record(Service, "SetText", {{"name", name}, {"text", text}, {"found", found}});
    if (!found)
        return false;
    // The copy keeps the setter alive if it removes or replaces its own field.
    auto setter = option->setText;
    if (setter)
        setter(text);
    return true;
}

std::optional<std::string> ConsolePackage::GetText(const std::string& name) {
    auto* option = Find(name);
    // The empty optional covers an unknown name, a button and a field without a getter, which
    // keeps these apart from an empty text.
    if (!option || option->kind != ConsoleOptionKind::TextField || !option->getText)
        return std::nullopt;
    return option->getText();
}

} // namespace sdk
