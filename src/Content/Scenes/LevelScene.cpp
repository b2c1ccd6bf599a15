/*
 * Builds the level's camera, the two holders and the bots. Each bot is the common player template
 * with a body, a size and a sport object taken from a table of placements. Both line-ups are
 * placed on every build, and a flag on each bot tells them apart afterwards. The sport objects
 * come from the static data service, so its configuration should be loaded before the level is
 * built.
 */
#include <string>
#include <vector>

#include "Content/Scenes/Scenes.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Bots/PlayerAIValues.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace Scenes {
namespace {

struct BotPlacement {
    bool reviewPhase;
    std::string body;
    // An index into the configured sport objects, counted from 0 and cut to the last entry when
    // the list is shorter.
    int sportObject;
    // The body's size; the bot's start height is this times scaleToHeight.
    float size;
    engine::Vector3 position;
};

// The two line-ups: normal play shows the characters, the review phase the athletes.
const std::vector<BotPlacement> Bots = {
    {false, "Characters/Tessoran", 0, 1.15f, {-2.6f, 0, 0.8f}},
    {false, "Characters/Dog", 1, 1.3f, {2.6f, 0, 0.8f}},
    {false, "Characters/Zefrak", 2, 1.5f, {-5.0f, 0, 1.8f}},
    {false, "Characters/Morkest", 3, 1.75f, {5.0f, 0, 1.8f}},
    {true, "Characters/Athlete_B", 0, 1.15f, {-2.6f, 0, 0.8f}},
    {true, "Characters/Athlete_C", 1, 1.3f, {2.6f, 0, 0.8f}},
    {true, "Characters/Athlete_A", 2, 1.5f, {-5.0f, 0, 1.8f}},
};

// Returns a copy of the configuration at the index, or of the last one when the index is past the
// end: index 3 in a list of two becomes min(3, 1) = 1. With no service, no configuration or an
// empty list, the result is a default one, so a bot is still placed.
PlayerSportObjectConfig SportObjectAt(int index) {
    if (auto* data = AllServices::Container().Single<StaticDataService>())
        if (const auto* config = data->TryGetMainGameConfig()) {
            const auto& list = config->playersConfig.playerItemConfigs;
            if (!list.empty())
                return list[static_cast<std::size_t>(
                    std::min<int>(index, static_cast<int>(list.size()) - 1))];
        }
    return {};
}

void PlaceBot(engine::Transform* holder, const BotPlacement& placement, int number) {
    const engine::Template* player = engine::Engine::Instance().FindTemplate("PlayerController");
    const engine::Template* body = engine::Engine::Instance().FindTemplate(placement.body);
    // A missing template leaves out this bot alone. The caller still counts its number, so the
    // names of the others do not shift.
    if (!player || !body)
        return;
    const PlayerSportObjectConfig item = SportObjectAt(placement.sportObject);
    // A template made for one use: it builds the common player first and then changes it, so the
    // bot is complete when Instantiate returns. The lambda holds references to locals of this
    // function, so the template must not outlive the call.
    engine::Template bot("Bot" + std::to_string(number), [&](engine::GameObject& root) {
        player->Build(root);
        root.GetComponent<PlayerController>()->isBot = true;
        auto* values = root.AddComponent<PlayerAIValues>();
        values->isReviewPhaseBot = placement.reviewPhase;
        values->sportObjectConfig = item;
        auto* references = root.GetComponent<PlayerReferences>();
        // The scale is set on the holder and not on the body, so the body put under it takes the
        // size without a change to its own scale.
        references->skinHolder->SetLocalScale(engine::Vector3::one() * placement.size);
        engine::Instantiate(*body, references->skinHolder.get());
    });
    engine::GameObject* placed = engine::Instantiate(bot, holder);
    if (placed)
        placed->transform()->SetLocalPosition(placement.position);
}

} // namespace

void BuildLevel(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();

    // The pointer is not kept: the level content looks this holder up by its name, so the name
    // must stay the same in both places.
    engine::GameObject::Create("LocalPlayerHolder");
    // The level manager takes its bots from the children of this holder.
    auto* enemies = engine::GameObject::Create("EnemiesHolder");
    int number = 1;
    // The review athletes stand on the same spots as the first three characters: the first of each
    // line-up is at x = -2.6, z = 0.8. The two groups are therefore not meant to be seen together.
    for (const auto& placement : Bots)
        PlaceBot(enemies->transform(), placement, number++);
}

} // namespace Scenes
