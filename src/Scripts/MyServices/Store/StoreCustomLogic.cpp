/*
 * Applies a store item to a player according to its category. The item's real type is checked
 * first, then the item goes to the player's PlayerSkin module. A character also passes through the
 * carousel of the store screen, which supplies the SkinObject handed to that module. The screen is
 * asked for at each use, because the store service can gain or lose it at runtime.
 */
#include "Scripts/MyServices/Store/StoreCustomLogic.h"

#include <stdexcept>

#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Store/CarouselArea.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/FindObjects.h"
#include "engine/Log.h"

namespace {
// A null player gives a null module, which callers treat as nothing to dress.
PlayerSkin* SkinOf(PlayerController* player) {
    return player ? player->Modules().Single<PlayerSkin>() : nullptr;
}

template <class T> const T* As(const AbstractStoreItemConfig& item) {
    // The category alone doesn't prove the item's type, so a mismatch is logged and yields null
    // instead of a bad cast.
    const T* typed = dynamic_cast<const T*>(&item);
    if (!typed)
        engine::Log::Warning("The store item " + item.id + " is not of its category's kind");
    return typed;
}
} // namespace

// StoreService calls this from its own constructor, so the pointer is only stored here and not
// used yet.
StoreCustomLogic::StoreCustomLogic(StoreService* storeService)
    : _storeService(storeService), _storeManager(engine::FindObjectOfType<StoreManager>()) {}

void StoreCustomLogic::UseItem(PlayerController* player, const AbstractStoreItemConfig& item,
                               StoreCategoryType category, bool fromData) {
    switch (category) {
    case StoreCategoryType::Skin:
        if (const auto* skin = As<SkinStoreItemConfig>(item))
            if (PlayerSkin* module = SkinOf(player))
                module->ChangeTexture(*skin, fromData);
        return;
    case StoreCategoryType::Hat:
        if (const auto* hat = As<HatStoreItemConfig>(item))
            if (PlayerSkin* module = SkinOf(player))
                module->ChangeHat(*hat, fromData);
        return;
    case StoreCategoryType::Character: {
        const auto* character = As<CharacterStoreItemConfig>(item);
        if (!character)
            return;
        // Stays null when the screen, its scroll area or its carousel is absent; the player's skin
        // is still changed then.
        SkinObject* skinObject = nullptr;
        if (StoreScreen* screen = _storeService ? _storeService->StoreScreen() : nullptr)
            if (ScrollArea* scroll = screen->ScrollArea.get())
                if (CarouselArea* carousel = scroll->CarouselArea.get())
                    skinObject = carousel->SetCharacter(*character);
        if (PlayerSkin* module = SkinOf(player))
            module->ChangeSkinInStore(&character->Config, skinObject);
        return;
    }
    case StoreCategoryType::Unknown:
        return;
    }
    // Each named category returns above, so only a number outside the enum gets here.
    throw std::out_of_range("categoryType");
}
