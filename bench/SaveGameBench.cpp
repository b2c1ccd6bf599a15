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
    auto& data = AllServices::Container().Single<StaticDataService>()->DataHolder();
    for (int i = 0; i < 20; ++i)
        data.battleBotNicknames.push_back("Opponent" + std::to_string(i));
    data.savedBoosters = {BoosterType::DoubleHand, BoosterType::AutoClick, BoosterType::DoubleMass};
    data.currentLevelCounter = 42;
    data.lastHeight = 1234.5f;
}

void BM_SaveGame(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.BootToLevel()) {
        state.SkipWithError("the game did not reach the level");
        return;
    }
    FillSavedGame();
    auto* saves = AllServices::Container().Single<LocalDataService>();
    for (auto _ : state)
        if (!saves->SaveDataFile())
            state.SkipWithError("the saved game was not written");
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
    bench::BootedGame game;
    if (!game.BootToLevel()) {
        state.SkipWithError("the game did not reach the level");
        return;
    }
    FillSavedGame();
    auto* saves = AllServices::Container().Single<LocalDataService>();
    saves->SaveDataFile();
    for (auto _ : state) {
        auto loaded = saves->GetDataHolder();
        if (!loaded)
            state.SkipWithError("the saved game was not read");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

} // namespace
