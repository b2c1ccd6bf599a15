#include <cmath>
#include <cstdio>

#include "Content/GameContent.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "app/CommandLine.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace app {

int RunHeadless(const CommandLine& cl) {
    engine::EngineConfig config;
    config.dataDir = cl.dataDir;
    config.simulatedClock = true;
    config.seed = cl.seed;
    try {
        engine::Engine engine(config);
        if (cl.fresh) {
            engine::DataFiles::Delete("data.json");
            engine::PlayerPrefs::DeleteAll();
        }
        if (cl.offline)
            engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        GameContent::Register();
        engine.LoadSceneNow(GameContent::FirstSceneName);
        const float frame = 1.0f / 60.0f;
        const long frames = std::lround(cl.minutes * 60.0 * 60.0);
        for (long i = 0; i < frames && !engine::Application::quitRequested(); ++i)
            engine.Tick(frame);
        engine.SendPause(true);
        engine.SendQuit();
        std::printf("headless session: %.1f game minutes in scene %s, data folder %s\n",
                    engine.Clock().time / 60.0, engine::SceneManager::GetActiveScene().name().c_str(),
                    engine::Application::persistentDataPath().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace app
