#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/FrontEndRun.h"
#include "app/GameStart.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace app {

namespace {
// The game's own peak, in megabytes, or a negative number when it cannot be told. The
// resource usage's maximum would carry the peak of whatever process this one replaced.
double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = -1024;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}
} // namespace

int RunHeadless(const CommandLine& cl) {
    const auto started = std::chrono::steady_clock::now();
    try {
        // The console keeps the progress lines; the engine log goes to the data folder,
        // opened before the engine so that its start is logged too.
        FrontEndRun run(cl);
        engine::EngineConfig config;
        config.dataDir = run.dataFolder();
        config.simulatedClock = true;
        config.seed = cl.seed;
        engine::Engine engine(config);
        StartGame(engine, cl);
        Autoplay player(Console::Out());
        const float frame = 1.0f / 60.0f;
        const long frames = std::lround(cl.minutes * 60.0 * 60.0);
        for (long i = 0; i < frames && !engine::Application::quitRequested() && !LeaveSignals::Received();
             ++i) {
            player.BeforeFrame();
            engine.Tick(frame);
            if (!StartFailure().empty())
                break;
        }
        // The boot has logged why; the log shows its errors on standard error.
        if (!StartFailure().empty())
            return 1;
        // Leaving the app pauses it first, which writes the saved game.
        engine.SendPause(true);
        engine.SendQuit();
        player.PrintSummary();
        std::fprintf(Console::Out(), "headless session: %.1f game minutes in scene %s, data folder %s\n",
                     engine.Clock().time / 60.0, engine::SceneManager::GetActiveScene().name().c_str(),
                     engine::Application::persistentDataPath().c_str());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        if (const double peak = PeakMemoryMegabytes(); peak >= 0)
            std::fprintf(Console::Out(), "took %.2f s of wall time, peak memory %.1f MB\n", took.count(),
                         peak);
        else
            std::fprintf(Console::Out(), "took %.2f s of wall time, peak memory unknown\n", took.count());
        if (ReportFailedWrites())
            return 1;
        return LeaveSignals::ExitStatus();
    } catch (const std::exception& e) {
        std::fprintf(Console::Err(), "error: %s\n", e.what());
        return 1;
    }
}

} // namespace app
