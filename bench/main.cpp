/*
 * Runs the benchmarks chosen on the command line, unless the only argument asks for the cold boot
 * child, which is handled before the benchmark library starts.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "GameBench.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], bench::ColdBootChild) == 0)
        return bench::RunColdBootChild();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
