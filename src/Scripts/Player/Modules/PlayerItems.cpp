/*
 * Puts copies of a sport object's template into the hands of the current body and rescales them as
 * the body changes size. AssignItem works in a fixed order: clear the old copies, choose a config,
 * remember the skin scale, find body, template and hands, and finish with UpdateSportObjectsScale.
 * A level bot gets its own config at Init; for other characters the sportObjectChanged event
 * triggers a new assignment from the saved index. The chosen config is kept here, and PlayerSkin
 * reads it for its height threshold.
 */
#include "Scripts/Player/Modules/PlayerItems.h"

#include <algorithm>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Helpers/GameHelper.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"
#include "Scripts/Player/Modules/PlayerBoosters.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Player/PlayerSportObject.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"

const PlayerSportObjectConfig* PlayerItems::ItemConfigAt(const PlayersConfig& config, int index) {
    const auto& list = config.playerItemConfigs;
    if (list.empty()) {
        engine::Log::Warning("There are no sport objects to hold");
        return nullptr;
    }
    const int last = static_cast<int>(list.size()) - 1;
    // The saved index plus the plank's modifier can pass the end: with 5 objects, index 7 becomes
    // 4. The result points into the config's own list, and AssignItem copies it.
    if (index < 0 || index > last) {
        const int clamped = std::clamp(index, 0, last);
        engine::Log::Warning("Sport object " + std::to_string(index) + " is past the list; holding " +
                             std::to_string(clamped));
        index = clamped;
    }
    return &list[static_cast<std::size_t>(index)];
}

void PlayerItems::Init() {
    PlayerModule::Init();
    if (playerController->IsLevelBot()) {
        if (auto* values = playerController->PlayerAIValues()) {
            const PlayerSportObjectConfig own = values->sportObjectConfig;
            AssignItem(&own, false, true);
        }
        return;
    }
    // After a purchase the next object goes in hand.
    if (auto* sportObjects = AllServices::Container().Single<SportObjectsService>())
        _sportObjectChanged = sportObjects->sportObjectChanged.Connect(
            playerController, [this] { AssignItem(nullptr, false, true); });
}

void PlayerItems::Teardown() {
    // Dropping the connection keeps a later event from calling the captured this.
    _sportObjectChanged = {};
}

const PlayerSportObjectConfig* PlayerItems::ActiveSportObjectConfig() const {
    // Points into the member, so the next AssignItem overwrites what a caller still holds.
    return _currSportObjectConfig ? &*_currSportObjectConfig : nullptr;
}

float PlayerItems::AdditionalScale() const {
    return playerController->IsBot() ? playersConfig->botsItemScaleCoef : 1.0f;
}

void PlayerItems::AssignItem(const PlayerSportObjectConfig* config, bool bothHands, bool resetScale) {
    GameHelper::TryClearItems(_currPlayerItems);
    if (auto* boosters = playerController->Modules().Single<PlayerBoosters>();
        boosters && boosters->IsBoosterActive(BoosterType::DoubleHand))
        bothHands = true;
    // The double-hand booster and the next-object plank join here when they land.
    const int levelModifier = PlayerBoosterPlanks::HeldItemLevelModifier(*playerController);

    // A passed config is taken as it is; only the saved index is shifted by levelModifier.
    std::optional<PlayerSportObjectConfig> chosen;
    if (config)
        chosen = *config;
    else if (auto* saved = ItemConfigAt(*playersConfig,
                                        dataService->DataHolder().playerSportObjectsData.currObjectIndex +
                                            levelModifier))
        chosen = *saved;
    if (!chosen)
        return;

    auto* references = playerController->PlayerReferences();
    // This is the baseline for UpdateSportObjectsScale; with resetScale false the earlier baseline
    // stays, and the new item takes on the shrink the old one had.
    if (resetScale && references && references->skinHolder)
        _skinScaleWhenAssigned = references->skinHolder->localScale().x;
    // Stored before the body and template checks, so the config, with its massIncome, is available
    // even when nothing can be shown.
    _currSportObjectConfig = chosen;

    auto* skin = playerController->Modules().Single<PlayerSkin>();
    SkinObject* body = skin ? skin->CurrSkinObj() : nullptr;
    if (!body) {
        // A bot's body is adopted later in the build; look it up directly.
        if (auto* values = playerController->PlayerAIValues())
            body = values->skinObject.get();
    }
    if (!body || body->ItemsHolders().empty()) {
        engine::Log::Warning("The body has no hand to hold " + chosen->playerSportObjectPrefab);
        return;
    }
    const engine::Template* itemTemplate =
        engine::Engine::Instance().FindTemplate(chosen->playerSportObjectPrefab);
    if (!itemTemplate) {
        engine::Log::Warning("No template for the sport object " + chosen->playerSportObjectPrefab);
        return;
    }

    std::vector<engine::Transform*> hands;
    hands.push_back(body->ItemsHolders()[0].get());
    if (bothHands && body->ItemsHolders().size() > 1)
        hands.push_back(body->ItemsHolders()[1].get());
    for (engine::Transform* hand : hands) {
        if (!hand)
            continue;
        engine::GameObject* copy = engine::Instantiate(*itemTemplate, hand);
        if (!copy)
            continue;
        copy->transform()->SetLocalRotation(engine::Quaternion::identity());
        copy->transform()->SetLocalPosition(engine::Vector3::zero());
        // A prefab without the marker gets one, because the list tracks the copies by that
        // component.
        auto* marker = copy->GetComponent<PlayerSportObject>();
        if (!marker)
            marker = copy->AddComponent<PlayerSportObject>();
        _currPlayerItems.emplace_back(marker);
    }
    UpdateSportObjectsScale();
}

void PlayerItems::UpdateSportObjectsScale() {
    auto* references = playerController->PlayerReferences();
    if (!references || !references->skinHolder)
        return;
    const float current = references->skinHolder->localScale().x;
    // The item shrinks as the body grows, so its size in the world holds. With AdditionalScale 1,
    // an item assigned at 2 gets 0.8 at body scale 2.5, and 0.8 * 2.5 is 2 again. At body scale 5
    // the ratio 0.4 is under a threshold of 0.5, so the item stays at 0.5 and grows with the body
    // from there. A body smaller than at assignment gives 1.
    const float r = current != 0 ? _skinScaleWhenAssigned / current : 1.0f;
    const float threshold = playersConfig->itemUnableToShrinkThreshold;
    const float scale = r < threshold ? threshold : std::min(1.0f, r) * AdditionalScale();
    for (auto& item : _currPlayerItems)
        if (item)
            item->transform()->SetLocalScale(engine::Vector3::one() * scale);
}
