#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/EngineLogFile.h"
#include "app/GameStart.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace app {

namespace {
double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}
} // namespace

int RunHeadless(const CommandLine& cl) {
    const auto started = std::chrono::steady_clock::now();
    // The console keeps the progress lines; the engine log goes to the data folder,
    // opened before the engine so that its start is logged too.
    const std::filesystem::path dataFolder = engine::ChosenDataFolder(cl.dataDir);
    EngineLogFile log(dataFolder, cl.verbose);
    engine::EngineConfig config;
    config.dataDir = dataFolder;
    config.simulatedClock = true;
    config.seed = cl.seed;
    try {
        engine::Engine engine(config);
        StartGame(engine, cl);
        Autoplay player(stdout);
        const float frame = 1.0f / 60.0f;
        const long frames = std::lround(cl.minutes * 60.0 * 60.0);
        for (long i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
            player.BeforeFrame();
            engine.Tick(frame);
            if (!StartFailure().empty())
                break;
        }
        if (const std::string failure = StartFailure(); !failure.empty()) {
            std::fprintf(stderr, "error: %s\n", failure.c_str());
            return 1;
        }
        // Leaving the app pauses it first, which writes the saved game.
        engine.SendPause(true);
        engine.SendQuit();
        player.PrintSummary();
        std::printf("headless session: %.1f game minutes in scene %s, data folder %s\n",
                    engine.Clock().time / 60.0, engine::SceneManager::GetActiveScene().name().c_str(),
                    engine::Application::persistentDataPath().c_str());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("took %.2f s of wall time, peak memory %.1f MB\n", took.count(), PeakMemoryMegabytes());
        // A run whose saves did not reach the disk has failed, whatever it played.
        const auto& failed = engine::DataFiles::FailedWrites();
        for (const auto& [name, reason] : failed)
            std::fprintf(stderr, "error: writing %s failed: %s\n", name.c_str(), reason.c_str());
        if (!failed.empty())
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace app
