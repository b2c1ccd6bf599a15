#include <benchmark/benchmark.h>

#include <array>

#include "GameBench.h"
#include "Modules/Utils/FloatToUiExtension.h"

namespace {

// Amounts across every suffix, as the counters on screen show them each frame.
void BM_ToUiFormat(benchmark::State& state) {
    const std::array<float, 8> amounts = {0.5f, 7.0f, 999.0f, 1500.0f, 2.345e6f, 9.99e8f, 4.2e12f, 3.0e15f};
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = ToUiFormat(amounts[i++ % amounts.size()]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ToUiFormat)->Apply(bench::WithSpread);

} // namespace
