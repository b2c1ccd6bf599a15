/*
 * Places the battle camera by the local player's height, at a distance of four times that height
 * from a point above the pivot. The first placement in Init jumps to the target; later ones run on
 * onUpdate and close only part of the gap. The clip planes are recomputed with each placement.
 */
#include "Scripts/Battle/PlayerBattleCamera.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Battle/BattleManager.h"
#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/FindObjects.h"
#include "engine/Math.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time.h"
#include "engine/Transform.h"

PlayerBattleCamera::PlayerBattleCamera(PlayerController* controller)
    : PlayerModule(controller), _battleManager(engine::FindObjectOfType<BattleManager>()) {}

void PlayerBattleCamera::Init() {
    PlayerModule::Init();
    if (BattleManager* manager = _battleManager.get(); manager && manager->camera)
        _cameraAngle = manager->camera->transform()->localEulerAngles().x;
    UpdateCamera(true);
    _update = playerController->onUpdate.Connect([this] { UpdateCamera(false); });
    // Set after the first placement, which therefore uses 0.
    if (playersConfig)
        _baseSkinBoxDiagonal = std::sqrt(playersConfig->scaleToHeight * playersConfig->scaleToHeight +
                                         playersConfig->baseDepth * playersConfig->baseDepth);
}

void PlayerBattleCamera::UpdateCamera(bool immediately) {
    BattleManager* manager = _battleManager.get();
    engine::Camera* camera = manager ? manager->camera.get() : nullptr;
    engine::Transform* pivot = manager ? manager->cameraPivot.get() : nullptr;
    auto* height = playerController->Modules().Single<AbstractPlayerHeight>();
    if (!camera || !pivot || !height)
        return;

    const float h = height->CurrentHeight();
    const float scale = height->Scale();
    // Splits the distance d into a forward part a and an upward part c from the camera's tilt.
    // With a tilt of 30 degrees and height 2, d is 8, a about 6.93 and c is 4.
    const float theta = (90.0f - _cameraAngle) * engine::Mathf::Deg2Rad;
    const float d = 4 * h;
    const float a = d * std::sin(theta);
    const float c = std::sqrt(std::max(0.0f, d * d - a * a));
    const engine::Vector3 target =
        pivot->position() + engine::Vector3::up() * scale + pivot->forward() * a + pivot->up() * c;

    engine::Transform* cameraTransform = camera->transform();
    if (immediately) {
        cameraTransform->SetPosition(target);
    } else {
        // A smoothness of 5 and a frame of 0.02 seconds cover a tenth of the gap; the clamp keeps
        // a long frame from overshooting the target.
        const float follow = engine::Mathf::Clamp01((playersConfig ? playersConfig->cameraSmoothness : 1.0f) *
                                                    engine::Time::deltaTime());
        const engine::Vector3 position = cameraTransform->position();
        cameraTransform->SetPosition(position + (target - position) * follow);
    }

    const float b = _baseSkinBoxDiagonal * 0.5f * std::cos(theta) * scale;
    const float l = std::sqrt(a * a + c * c);
    camera->SetFarClipPlane(std::max(200.0f, l - b + 2 * b + 200));
    // Below a distance of 1050 the near plane stays at 0.1. Beyond that it moves out with the
    // camera: at 1250 it is 200, unless l - b is smaller.
    camera->SetNearClipPlane(l < 1050 ? 0.1f : std::min(l - b, std::max(0.1f, l - 1050)));
}
