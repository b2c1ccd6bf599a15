#include "Content/Scenes/LevelContent.h"
#include "Content/Scenes/IngameAdsContent.h"

#include <memory>

#include "Scripts/Level/LevelManager.h"
#include "Scripts/Sdks/TimeProgressionTracker.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Transform.h"
#include "engine/UI/EventSystem.h"

namespace Scenes {
namespace {
engine::GameObject* FindOrCreate(const char* name) {
    if (engine::GameObject* found = engine::GameObject::Find(name))
        return found;
    return engine::GameObject::Create(name);
}
} // namespace

void BuildLevelContent(engine::Scene& scene) {
    // The level's own pointer input for the screens; only the first enabled event system works.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    auto sky = std::make_shared<engine::Material>("LevelSky", "Skybox/Procedural");
    sky->SetFloat("_Exponent", 1);
    engine::RenderSettings::SetSkybox(sky);

    auto* earth = engine::GameObject::Create("Earth");
    auto* manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    manager->localPlayerHolder = FindOrCreate("LocalPlayerHolder")->transform();
    manager->enemiesHolder = FindOrCreate("EnemiesHolder")->transform();
    manager->earthModel = earth;

    BuildIngameAds(scene);
    // Counts play minutes from the first level on; later copies remove themselves.
    TimeProgressionTracker::CreateInstance();
}
} // namespace Scenes
