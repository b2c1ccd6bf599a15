#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ConsoleOptionKind { Button, TextField };

struct ConsoleOption {
    std::string name;
    std::string category;
    ConsoleOptionKind kind = ConsoleOptionKind::Button;
    std::function<void()> onPress;                   // buttons
    std::function<std::string()> getText;            // text fields
    std::function<void(const std::string&)> setText; // text fields
};

// Stand-in for the tester's debug-console package: initialised on demand, with an
// options panel of buttons and text fields grouped by category.
class ConsolePackage {
public:
    static void Init();
    static bool IsInitialized();
    static int InitCount();

    // An option with a name already registered is replaced in place.
    static void AddButton(const std::string& name, const std::string& category,
                          std::function<void()> onPress);
    static void AddTextField(const std::string& name, const std::string& category,
                             std::function<std::string()> getText,
                             std::function<void(const std::string&)> setText);
    static void RemoveOption(const std::string& name);
    static void ClearOptions();

    // In registration order.
    static std::vector<ConsoleOption> Options();
    static std::vector<ConsoleOption> OptionsInCategory(const std::string& category);

    // What a tester does in the panel; false when there is no such option of that kind.
    static bool Press(const std::string& name);
    static bool SetText(const std::string& name, const std::string& text);
    static std::optional<std::string> GetText(const std::string& name);
};

} // namespace sdk
