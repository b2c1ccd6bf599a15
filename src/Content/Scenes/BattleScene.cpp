/*
 * Builds the battle scene: a camera and its pivot, a background, and two fighters made from one
 * template. The builder then hands all of them to the battle manager, which runs the battle
 * through these references and so needs no search by name.
 */
#include "Content/Scenes/Scenes.h"
#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace Scenes {
namespace {
// The two participants stand side by side along z; the camera looks at them from -x.
constexpr float SideOffset = 1.2f;

// Both fighters come from the same template and differ in name, side and the bot flag. The result
// is null when the template is missing or yields no controller, and the caller stores that null in
// the manager as it is.
BattlePlayerController* PlaceParticipant(const char* name, float z, bool isBot) {
    const engine::Template* prefab = engine::Engine::Instance().FindTemplate("BattlePlayer");
    if (!prefab) {
        engine::Log::Error("There is no battle player template");
        return nullptr;
    }
    auto* player = engine::Instantiate<BattlePlayerController>(*prefab);
    if (!player)
        return nullptr;
    player->gameObject()->SetName(name);
    player->isBot = isBot;
    player->transform()->SetLocalPosition({0, 0, z});
    // A yaw of -90 turns the fighter towards -x, to face the camera, whose own yaw is 90.
    player->transform()->SetLocalEulerAngles({0, -90, 0});
    return player;
}
} // namespace

void BuildBattle(engine::Scene&) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Looks down at the participants; the battle camera only moves it.
    cameraObject->transform()->SetLocalEulerAngles({20, 90, 0});

    auto* pivot = engine::GameObject::Create("CameraPivot");
    pivot->transform()->SetLocalEulerAngles({0, -90, 0});

    auto* lobbyBg = engine::GameObject::Create("LobbyBackground");
    lobbyBg->AddComponent<engine::MeshRenderer>()->SetShape(engine::PrimitiveShape::Plane);
    // On the far side of the fighters, who stand at x = 0, as seen from the camera.
    lobbyBg->transform()->SetLocalPosition({3, 0, 0});

    auto* manager = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    // These are set once AddComponent has returned, so code that runs inside it does not see them
    // yet.
    manager->camera = camera;
    manager->cameraPivot = pivot->transform();
    manager->battleLobbyBg = lobbyBg;
    manager->localPlayer = PlaceParticipant("LocalPlayer", -SideOffset, false);
    manager->botPlayer = PlaceParticipant("BotPlayer", SideOffset, true);
}

} // namespace Scenes
