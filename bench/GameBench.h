#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/TestHost.h"

namespace bench {

// The real game on a test host, online, stepped until the level is playing.
class BootedGame {
public:
    BootedGame();
    engine::TestHost& host() { return *_host; }
    bool InLevel() const;
    // Boots the game and steps until LevelState; says whether it got there.
    bool BootToLevel(double maxSeconds = 30);

private:
    std::unique_ptr<engine::TestHost> _host;
};

// Adds the minimum and the maximum to the statistics of repeated runs.
void WithSpread(benchmark::internal::Benchmark* b);

// Run as `bench ColdBootChild`, the program boots the game to the level and ends at
// once, with code 0 when it got there: the cold boot benchmark times such a process.
constexpr const char* ColdBootChild = "--cold-boot-child";
int RunColdBootChild();

} // namespace bench
