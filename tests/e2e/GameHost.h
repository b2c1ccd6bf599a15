#pragma once
#include <string>
#include <utility>

#include "Content/GameContent.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TestHost.h"
#include "sdk/Common/SdkEventLog.h"

namespace e2e {

// The real game on a test host: content registered, the first scene loaded.
class GameHost {
public:
    explicit GameHost(bool online = true) { Boot(online); }
    // The same on a host of its own (another assets or data folder, say).
    explicit GameHost(engine::TestHost::Options options, bool online = true) : _host(std::move(options)) {
        Boot(online);
    }

    engine::TestHost& host() { return _host; }

    // Ends the run (as the app ending would) and starts the game again on the same data.
    void Restart(bool online = true) {
        _host.Restart();
        Boot(online);
    }

    GameStateMachine* Machine() const {
        auto* boot = GameBootstrapper::instance();
        return boot ? boot->GameStateMachine() : nullptr;
    }

    template <class TState> bool InState() const {
        auto* machine = Machine();
        return machine && dynamic_cast<TState*>(machine->ActiveState()) != nullptr;
    }

    template <class TState> bool StepUntilState(double maxSeconds = 60) {
        return _host.StepUntil([this] { return InState<TState>(); }, maxSeconds);
    }

    double WallSeconds() const { return const_cast<engine::TestHost&>(_host).engine().Clock().wallClock; }

    // The analytics records the stand-ins received whose text mentions `fragment`.
    int CountRecords(const std::string& fragment) const {
        int n = 0;
        for (const auto& record : sdk::SdkEventLog::ReadAll())
            if (record.dump().find(fragment) != std::string::npos)
                ++n;
        return n;
    }

private:
    void Boot(bool online) {
        engine::Application::SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
        GameContent::Register();
        _host.engine().LoadSceneNow(GameContent::FirstSceneName);
    }

    engine::TestHost _host;
};

} // namespace e2e
