#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "AllocationCounter.h"
#include "GameBench.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/DataFiles.h"
#include "engine/FindObjects.h"
#include "engine/Input/InputState.h"
#include "engine/Rendering/Screen.h"
#include "sdk/Common/SdkEventLog.h"

namespace {

constexpr int Finger = 0;
constexpr int FramesPerTap = 13; // about 4.5 taps a second at 60 frames a second

// One measured frame.
struct FrameRecord {
    double seconds = 0;
    std::uint64_t allocations = 0;
    bool tapped = false;
    bool liftBegan = false; // a character's lift raised its first step
    bool calledService = false; // the game asked an outside service (analytics, adverts)
};

// Frames of one kind: how many, their time and their heap allocations.
struct FrameKind {
    std::uint64_t frames = 0;
    double seconds = 0;
    std::uint64_t allocations = 0;
    void Add(const FrameRecord& r) {
        ++frames;
        seconds += r.seconds;
        allocations += r.allocations;
    }
    void Report(benchmark::State& state, const std::string& name) const {
        const double n = frames ? static_cast<double>(frames) : 1.0;
        state.counters[name + "_us"] = benchmark::Counter(seconds * 1e6 / n);
        state.counters[name + "_allocs"] = benchmark::Counter(static_cast<double>(allocations) / n);
    }
};

// Whether the frame asked an outside service: the stand-ins write every call to the
// event log, so its size moves. Read after the frame, outside what is measured.
class ServiceCalls {
public:
    bool SinceLastAsked() {
        std::error_code error;
        const auto size = std::filesystem::file_size(_path, error);
        const bool moved = !error && size != _size;
        _size = error ? 0 : size;
        return moved;
    }

private:
    std::filesystem::path _path = engine::DataFiles::FullPath(sdk::SdkEventLog::FileName);
    std::uintmax_t _size = 0;
};

// One frame of the level as a player sees it: the local player lifting on a human
// rhythm of taps, the level's bots lifting, the in-game screen open. Reported apart:
// service frames (an analytics event or an advert: the outside service's call builds
// its message), lift frames (a tap, a lift of any character beginning, or the frame
// before, which starts its routine) and steady ones.
void BM_LevelFrame(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.BootToLevel()) {
        state.SkipWithError("the game did not reach the level");
        return;
    }
    auto& host = game.host();
    auto& input = engine::InputState::Current();
    bool liftBegan = false;
    std::vector<engine::ScopedConnection> lifts;
    for (PlayerController* character : engine::FindObjectsOfType<PlayerController>())
        if (auto* height = character->Modules().Single<AbstractPlayerHeight>(); height && height->HasEvents())
            lifts.emplace_back(height->oneTimeHeightAdded().Connect([&] { liftBegan = true; }));
    if (lifts.empty()) {
        state.SkipWithError("no characters in the level");
        return;
    }
    const engine::Vector2 thumb{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
    int frame = 0;
    auto step = [&](FrameRecord& record) {
        const int phase = frame++ % FramesPerTap;
        if (phase == 0)
            input.TouchDown(Finger, thumb);
        else if (phase == 1)
            input.TouchUp(Finger);
        liftBegan = false;
        host.Step();
        record.tapped = phase == 0;
        record.liftBegan = liftBegan;
    };
    // Four minutes of play first: past the first lifts, screen fades, and the first
    // interstitial (its countdown starts at 150 s of play) with its reward flight. The
    // pools and caches that fill once per run are not what a steady frame costs.
    constexpr int WarmUpFrames = 4 * 60 * 60;
    FrameRecord unused;
    for (int i = 0; i < WarmUpFrames; ++i)
        step(unused);
    std::vector<FrameRecord> records(static_cast<std::size_t>(state.max_iterations));
    std::size_t n = 0;
    ServiceCalls serviceCalls;
    serviceCalls.SinceLastAsked();
    std::uint64_t allAllocations = 0;
    for (auto _ : state) {
        FrameRecord& record = records[n++];
        const auto allocations = bench::AllocationCount();
        const auto began = std::chrono::steady_clock::now();
        step(record);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        record.seconds = took.count();
        record.allocations = bench::AllocationCount() - allocations;
        allAllocations += record.allocations;
        state.PauseTiming();
        record.calledService = serviceCalls.SinceLastAsked();
        state.ResumeTiming();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allAllocations) / static_cast<double>(state.iterations()));
    FrameKind all, steady, lift, service;
    for (std::size_t i = 0; i < n; ++i) {
        all.Add(records[i]);
        const bool isLift =
            records[i].tapped || records[i].liftBegan || (i + 1 < n && records[i + 1].liftBegan);
        (records[i].calledService ? service : isLift ? lift : steady).Add(records[i]);
    }
    // The time column also holds the pauses around each frame's service check.
    all.Report(state, "frame");
    steady.Report(state, "steady");
    lift.Report(state, "lift");
    service.Report(state, "service");
    const double frames = static_cast<double>(n ? n : 1);
    state.counters["lift_share"] = benchmark::Counter(static_cast<double>(lift.frames) / frames);
    state.counters["service_share"] = benchmark::Counter(static_cast<double>(service.frames) / frames);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Apply(bench::WithSpread);

} // namespace
