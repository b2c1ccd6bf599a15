/*
 * Builds the store's display character: registers an animator and a skin module, then puts the
 * first configured skin on the carousel's current character. The carousel is reached through the
 * store service, the store screen and its scroll area, so it must be attached there before Init
 * runs.
 */
#include "Scripts/Store/StorePlayerController.h"

#include <memory>

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Player/Modules/PlayerAnimator.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/FindObjects.h"

void StorePlayerController::Init() {
    dataService = AllServices::Container().Single<StaticDataService>();
    _storeManager = engine::FindObjectOfType<StoreManager>();
    _playerReferences = GetComponent<::PlayerReferences>();

    // The container takes over each module; the raw pointer returned for the skin is kept only for
    // the call at the end.
    playerModules.RegisterSingle(std::make_unique<PlayerAnimator>(this));
    auto* skin = playerModules.RegisterSingle(std::make_unique<PlayerSkin>(this));
    playerModules.InitializeModules();

    // A gap anywhere in the chain below leaves this null, and the skin change is still made with
    // it.
    SkinObject* middle = nullptr;
    auto* storeService = AllServices::Container().Single<StoreService>();
    if (StoreScreen* screen = storeService ? storeService->StoreScreen() : nullptr)
        if (ScrollArea* scroll = screen->ScrollArea.get())
            if (CarouselArea* carousel = scroll->CarouselArea.get())
                middle = carousel->GetCurrentCharacter();
    // Stays null when the data service is missing or no skins are configured.
    const PlayerSkinConfig* first = nullptr;
    if (dataService) {
        const auto& skins = dataService->MainGameConfig().playersConfig.PlayerSkinConfigs();
        if (!skins.empty())
            first = &skins.front();
    }
    skin->ChangeSkinInStore(first, middle);
}
