/*
 * Times writing and reading the saved game from inside a running level. Both benchmarks boot the
 * game first, fill the data held by the static data service, and then call the local data service
 * in the timed loop. The boot and the filling stay outside the loop, so the figures cover the save
 * or the load alone.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

namespace {

// A saved game with every list in use, as after a long session.
void FillSavedGame() {
    // Bound by reference, so the edits change the object the service hands out and not a copy.
    auto& data = AllServices::Container().Single<StaticDataService>()->DataHolder();
    // The nicknames are added after those the boot left, while the boosters below replace their
    // whole list.
    for (int i = 0; i < 20; ++i)
        data.battleBotNicknames.push_back("Opponent" + std::to_string(i));
    data.savedBoosters = {BoosterType::DoubleHand, BoosterType::AutoClick, BoosterType::DoubleMass};
    data.currentLevelCounter = 42;
    data.lastHeight = 1234.5f;
}

// The game in its level with a full saved game; null (and the benchmark skipped) when
// it does not get there.
LocalDataService* BootWithFullSave(bench::BootedGame& game, benchmark::State& state) {
    if (!game.BootToLevel()) {
        state.SkipWithError("the game did not reach the level");
        return nullptr;
    }
    FillSavedGame();
    return AllServices::Container().Single<LocalDataService>();
}

void BM_SaveGame(benchmark::State& state) {
    bench::BootedGame game;
    auto* saves = BootWithFullSave(game, state);
    if (!saves)
        return;
    for (auto _ : state)
        if (!saves->SaveDataFile())
            state.SkipWithError("the saved game was not written");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond)->Apply(bench::WithSpread);

void BM_LoadGame(benchmark::State& state) {
    bench::BootedGame game;
    auto* saves = BootWithFullSave(game, state);
    if (!saves)
        return;
    // Saved once before timing, so a load reads a file written after the data was filled.
    saves->SaveDataFile();
    for (auto _ : state) {
        auto loaded = saves->GetDataHolder();
        if (!loaded)
            state.SkipWithError("the saved game was not read");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond)->Apply(bench::WithSpread);

} // namespace
