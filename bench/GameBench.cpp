/*
 * Hosts the real game on a test host for benchmarks that need a playing level. BootToLevel starts
 * the game on the host's engine and then steps frames, asking InLevel for the active state until
 * the level is reached or the limit passes. The cold boot child takes the same path once in a
 * fresh process and turns the result into an exit code.
 */
#include "GameBench.h"

#include <unistd.h>

#include <algorithm>

#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "Scripts/Infrastructure/States/GameStateMachine.h"
#include "Scripts/Infrastructure/States/LevelState.h"
#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "engine/Application.h"

namespace bench {

BootedGame::BootedGame() : _host(std::make_unique<engine::TestHost>()) {}

// The bootstrapper and its state machine may not exist in the first frames, and the cast gives
// null for any other state, so this can be polled from the first step on.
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

void WithSpread(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min",
                         [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max",
                         [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

int RunColdBootChild() {
    BootedGame game;
    const bool reached = game.BootToLevel();
    _exit(reached ? 0 : 1); // the first level frame is the end: no teardown is timed
}

} // namespace bench
