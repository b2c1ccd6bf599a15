#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameBench.h"
#include "engine/Input/InputState.h"
#include "engine/Rendering/Screen.h"

namespace {

constexpr int Finger = 0;
constexpr int FramesPerTap = 13; // about 4.5 taps a second at 60 frames a second

// One frame of the level as a player sees it: the local player lifting on a human
// rhythm of taps, the level's bots lifting, the in-game screen open.
void BM_LevelFrame(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.BootToLevel()) {
        state.SkipWithError("the game did not reach the level");
        return;
    }
    auto& host = game.host();
    auto& input = engine::InputState::Current();
    const engine::Vector2 thumb{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
    auto step = [&, frame = 0]() mutable {
        const int phase = frame++ % FramesPerTap;
        if (phase == 0)
            input.TouchDown(Finger, thumb);
        else if (phase == 1)
            input.TouchUp(Finger);
        host.Step();
    };
    // Past the first lifts, tweens and screen fades.
    for (int i = 0; i < 600; ++i)
        step();
    const auto allocationsBefore = bench::AllocationCount();
    for (auto _ : state)
        step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

} // namespace
