/*
 * Applies the options, registers the content and then loads the first scene. The order matters:
 * the scene must start with the old save already deleted and the offline state already set.
 */
#include "app/GameStart.h"

#include "Content/GameContent.h"
#include "Scripts/Infrastructure/GameBootstrapper.h"
#include "app/CommandLine.h"
#include "engine/Application.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"

namespace app {

void StartGame(engine::Engine& engine, const CommandLine& cl) {
    if (cl.fresh) {
        engine::DataFiles::Delete("data.json");
        engine::PlayerPrefs::DeleteAll();
    }
    if (cl.offline)
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    GameContent::Register();
    engine.LoadSceneNow(GameContent::FirstSceneName);
}

const std::string& StartFailure() {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const GameBootstrapper* boot = GameBootstrapper::instance();
    return boot ? boot->StartFailure() : none;
}

} // namespace app
