#include "Content/Scenes/LevelContent.h"
#include "Content/Scenes/IngameAdsContent.h"
#include "Content/UiBuilder.h"

#include <memory>

#include "Scripts/Level/LevelManager.h"
#include "Scripts/Sdks/TimeProgressionTracker.h"
#include "Scripts/UI/Misc/DebugBuySportObject.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace Scenes {
namespace {
engine::GameObject* FindOrCreate(const char* name) {
    if (engine::GameObject* found = engine::GameObject::Find(name))
        return found;
    return engine::GameObject::Create(name);
}

// Testers switch this canvas on to skip to the next sport object; players never see it.
void BuildDebugButtons() {
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("DebugCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    engine::Button* button = UiBuilder::MakeButton("DebugBuySportObject", canvas->transform(), {0, 0.5f},
                                                   {220, 90}, {130, 0}, "Next object");
    auto* debug = button->gameObject()->AddComponent<DebugBuySportObject>();
    button->onClick.AddListener<&DebugBuySportObject::BuyObject>(debug);
    canvas->SetActive(false);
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
    BuildDebugButtons();
    // Counts play minutes from the first level on; later copies remove themselves.
    TimeProgressionTracker::CreateInstance();
}
} // namespace Scenes
