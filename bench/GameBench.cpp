#include "GameBench.h"

#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "engine/Application.h"

namespace bench {

BootedGame::BootedGame() : _host(std::make_unique<engine::TestHost>()) {}

bool BootedGame::InLevel() const {
    auto* boot = GameBootstrapper::instance();
    auto* machine = boot ? boot->GameStateMachine() : nullptr;
    return machine && dynamic_cast<LevelState*>(machine->ActiveState()) != nullptr;
}

bool BootedGame::BootToLevel(double maxSeconds) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    app::StartGame(_host->engine(), app::CommandLine{});
    return _host->StepUntil([this] { return InLevel(); }, maxSeconds);
}

} // namespace bench
