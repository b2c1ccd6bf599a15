#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "GameBench.h"

namespace {

// From the first scene to LevelState: services, toolkit start, the remote-configuration
// waits (on simulated time) and the level scene. Warm: the process has booted before.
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
BENCHMARK(BM_BootToLevel)->Unit(benchmark::kMillisecond)->Apply(bench::WithSpread);

// The same boot as a player's first: a new process of this program, from exec to its
// first frame in the level (it ends there).
void BM_BootToLevelCold(benchmark::State& state) {
    for (auto _ : state) {
        // Spawned without copying this process (posix_spawn does not fork its pages),
        // so the figure is the child's own start.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
        char* args[] = {const_cast<char*>("bench"), const_cast<char*>(bench::ColdBootChild), nullptr};
        const auto began = std::chrono::steady_clock::now();
        pid_t child = -1;
        const int spawned = posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0)
            child = -1;
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the cold boot did not reach the level");
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(BM_BootToLevelCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(bench::WithSpread);

} // namespace
