#include <cmath>
#include <cstdio>

#include "app/CommandLine.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace app {

int RunHeadless(const CommandLine& cl) {
    engine::EngineConfig config;
    config.dataDir = cl.dataDir;
    config.simulatedClock = true;
    config.seed = cl.seed;
    try {
        engine::Engine engine(config);
        if (cl.offline)
            engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        engine.RegisterScene("Boot", [](engine::Scene&) {});
        engine.LoadSceneNow("Boot");
        const float frame = 1.0f / 60.0f;
        const long frames = std::lround(cl.minutes * 60.0 * 60.0);
        for (long i = 0; i < frames && !engine::Application::quitRequested(); ++i)
            engine.Tick(frame);
        engine.SendPause(true);
        engine.SendQuit();
        std::printf("headless session: %ld frames, %.1f game minutes, data folder %s\n", frames,
                    engine.Clock().time / 60.0, engine::Application::persistentDataPath().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace app
