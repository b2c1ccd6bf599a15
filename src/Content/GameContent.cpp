#include "Content/GameContent.h"

#include "Content/Scenes/Scenes.h"
#include "Content/Templates/Templates.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "engine/SceneManager.h"

namespace GameContent {

void Register() {
    Templates::RegisterCurtain();

    engine::SceneManager::RegisterScene(FirstSceneName, Scenes::BuildBoot);
    engine::SceneManager::RegisterScene(SceneName::levelSceneName, Scenes::BuildLevel);
    engine::SceneManager::RegisterScene(SceneName::storeSceneName, Scenes::BuildStore);
    engine::SceneManager::RegisterScene(SceneName::battleSceneName, Scenes::BuildBattle);
}

} // namespace GameContent
