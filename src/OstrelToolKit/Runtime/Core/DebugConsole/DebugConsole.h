#pragma once
#include <any>
#include <memory>
#include <string>

namespace Ostrel {

// What the tester's console buttons call.
class IDebugConsoleClickHandler {
public:
    virtual ~IDebugConsoleClickHandler() = default;
    virtual void RaiseLevelComplete() = 0;
    virtual void RaiseLevelFail() = 0;
    virtual void RaiseLoadNextLevel() = 0;
    virtual void RaiseLoadLevel(const std::any& level) = 0;
    virtual void RaiseShowMediationDebugger() = 0;
};

class IConsoleImplementation {
public:
    virtual ~IConsoleImplementation() = default;
    virtual void Init() = 0;
};

// Initialises the console package and offers the toolkit's option members.
class ConsolePackageImplementation : public IConsoleImplementation {
public:
    void Init() override;
};

// Stands in for the package where there is none; only notes that it was asked.
class DummyImplementation : public IConsoleImplementation {
public:
    void Init() override;
};

class Implementations {
public:
    static std::shared_ptr<IConsoleImplementation> CreateImplementation() {
        return std::make_shared<ConsolePackageImplementation>();
    }
};

// The console's options, forwarded to the handler of the latest Init.
class DebugConsole {
public:
    static void Init(IDebugConsoleClickHandler* handler);
    static void ShowMediationDebugger();
    static void LoadNextLevel();
    static void CompleteLevel();
    static void FailLevel();
    static void LoadLevel(const std::any& level);
    // The text the tester typed for LoadLevel.
    static std::string InputValue();
    static void SetInputValue(const std::string& value);
};

} // namespace Ostrel
