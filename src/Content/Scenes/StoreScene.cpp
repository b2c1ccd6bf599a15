/*
 * Fills the store scene in code with a tagged camera, a carousel of characters, a display
 * character and a manager. The carousel's list is read from the main game config through the
 * service container. The manager receives the carousel and the player as pointers, so it is built
 * after both.
 */
#include <memory>

#include "Content/Scenes/Scenes.h"
#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/Store/StorePlayerController.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace Scenes {
namespace {
constexpr float CarouselGap = 3;

// The store's characters: the items of its Character category, in their order.
std::vector<std::shared_ptr<CharacterStoreItemConfig>> CarouselCharacters() {
    std::vector<std::shared_ptr<CharacterStoreItemConfig>> characters;
    // Either the service or its config may be absent. The list then comes back empty and the rest
    // of the scene is still built.
    auto* data = AllServices::Container().Single<StaticDataService>();
    const MainGameConfig* config = data ? data->TryGetMainGameConfig() : nullptr;
    if (!config)
        return characters;
    // An item that is null or not a character config fails the cast and is skipped, so the list
    // can be shorter than the category.
    if (const auto* category =
            config->uiGeneralConfig.storeScreenConfig.GetCategory(StoreCategoryType::Character))
        for (const auto& item : category->items)
            if (auto character = std::dynamic_pointer_cast<CharacterStoreItemConfig>(item))
                characters.push_back(std::move(character));
    return characters;
}
} // namespace

void BuildStore(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // Below the characters, so the middle one shows above the store's lower panel.
    camera->transform()->SetPosition({0, -0.8f, -7});

    auto* carouselObject = engine::GameObject::Create("Carousel");
    auto* carousel = carouselObject->AddComponent<CarouselArea>();
    carousel->GapSize = CarouselGap;
    carousel->CharactersConfigs = CarouselCharacters();
    // A child of the carousel object, so the point moves along with it.
    carousel->CentralPoint =
        engine::GameObject::Create("CentralPoint", carouselObject->transform())->transform();

    // The display character wears the carousel's middle body; it has no body of its own.
    auto* playerObject = engine::GameObject::Create("StorePlayer");
    auto* player = playerObject->AddComponent<StorePlayerController>();
    // The holder starts out empty and is parented to the player, so whatever is put in it follows
    // the player.
    playerObject->AddComponent<PlayerReferences>()->skinHolder =
        engine::GameObject::Create("SkinHolder", playerObject->transform())->transform();

    auto* manager = engine::GameObject::Create("StoreManager")->AddComponent<StoreManager>();
    manager->storePlayerController = player;
    manager->CarouselArea = carousel;
}

} // namespace Scenes
