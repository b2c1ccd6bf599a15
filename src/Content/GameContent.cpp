/*
 * Fills the engine's registries with the game's templates and scene builders. Templates are looked
 * up by name while a scene is being built, and the boot scene uses some of the results without a
 * null check, so they must all be registered before the first scene loads.
 */
#include "Content/GameContent.h"

#include "Content/Scenes/LevelContent.h"
#include "Content/Scenes/Scenes.h"
#include "Content/Templates/Templates.h"
#include "Scripts/Infrastructure/SceneName.h"
#include "engine/SceneManager.h"

namespace GameContent {

void Register() {
    Templates::RegisterCurtain();
    Templates::RegisterAdsTemplates();
    Templates::RegisterRewardTemplates();
    Templates::RegisterInGameScreen();
    Templates::RegisterTutorialHand();
    Templates::RegisterLoadingScreen();
    Templates::RegisterToolkitTemplates();
    Templates::RegisterPlayer();
    Templates::RegisterUpgradesScreen();
    Templates::RegisterDailyRewardTemplates();
    Templates::RegisterFxTemplates();
    Templates::RegisterStoreTemplates();
    Templates::RegisterBoosterTemplates();
    Templates::RegisterBattleTemplates();
    Templates::RegisterRouletteTemplates();

    engine::SceneManager::RegisterScene(FirstSceneName, Scenes::BuildBoot);
    // The order matters: the second builder finds the holders by name that the first one created.
    // Run first, it would make holders of its own and the bots would end up under another one.
    engine::SceneManager::RegisterScene(SceneName::levelSceneName, [](engine::Scene& scene) {
        Scenes::BuildLevel(scene);
        Scenes::BuildLevelContent(scene);
    });
    engine::SceneManager::RegisterScene(SceneName::storeSceneName, Scenes::BuildStore);
    engine::SceneManager::RegisterScene(SceneName::battleSceneName, Scenes::BuildBattle);
}

} // namespace GameContent
