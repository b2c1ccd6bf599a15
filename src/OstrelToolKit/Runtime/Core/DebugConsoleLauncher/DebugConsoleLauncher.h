#pragma once
#include <memory>

#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "engine/Event.h"

namespace Ostrel {

class IDCLauncherImplementation {
public:
    virtual ~IDCLauncherImplementation() = default;
    virtual void Start(IDebugConsoleClickHandler* handler) = 0;
};

// Opens the console only while the remote switch "IsDebug" is on: now, or on
// a later "RemoteConfigUpdated" that finds it on.
class RemoteConfigImplementation : public IDCLauncherImplementation {
public:
    void Start(IDebugConsoleClickHandler* handler) override;
};

// Opens the console at once, whatever the remote switch says (for the editor).
class EditorImplementation : public IDCLauncherImplementation {
public:
    void Start(IDebugConsoleClickHandler* handler) override;
};

class ImplementationFactory {
public:
    static std::shared_ptr<IDCLauncherImplementation> CreateImplementation() {
        return std::make_shared<RemoteConfigImplementation>();
    }
};

class DebugConsoleLauncher {
public:
    static void Launch(IDebugConsoleClickHandler* handler);
};

} // namespace Ostrel
