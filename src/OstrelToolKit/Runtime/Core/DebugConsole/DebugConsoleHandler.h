#pragma once
#include <any>

#include "OstrelToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "engine/Event.h"

namespace engine {
class Engine;
}

namespace Ostrel {

// The bridge between a tester's console and the game: the game subscribes to
// these events to give the console's buttons their effect.
class DebugConsoleHandler : public IDebugConsoleClickHandler {
public:
    static DebugConsoleHandler& Instance();

    // Launches the console behind its remote switch.
    void Init();

    void RaiseLevelComplete() override { OnCompleteLevel.Raise(); }
    void RaiseLevelFail() override { OnFailLevel.Raise(); }
    void RaiseLoadNextLevel() override { OnNextLevelClick.Raise(); }
    void RaiseLoadLevel(const std::any& level) override { OnLevelClick.Raise(level); }
    void RaiseShowMediationDebugger() override { OnShowMediationDebugger.Raise(); }

    engine::Event<> OnCompleteLevel;
    engine::Event<> OnFailLevel;
    engine::Event<> OnNextLevelClick;
    engine::Event<const std::any&> OnLevelClick;
    engine::Event<> OnShowMediationDebugger;

private:
    friend class engine::Engine;
    DebugConsoleHandler() = default;
};

} // namespace Ostrel
