#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"

namespace {

// From the first scene to LevelState: services, toolkit start, the remote-configuration
// waits (on simulated time) and the level scene.
void BM_BootToLevel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<bench::BootedGame>();
        state.ResumeTiming();
        if (!game->BootToLevel()) {
            state.SkipWithError("the game did not reach the level");
            return;
        }
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootToLevel)->Unit(benchmark::kMillisecond);

} // namespace
