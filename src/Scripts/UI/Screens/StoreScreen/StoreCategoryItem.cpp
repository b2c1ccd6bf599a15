/*
 * Fills in one store tab and switches it between its chosen and unchosen looks. Init must run
 * first, because it fetches the sprite pair that ChangeSelection picks from; without that config
 * only the button state changes.
 */
#include "Scripts/UI/Screens/StoreScreen/StoreCategoryItem.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void StoreCategoryItem::Init(const StoreCategoryConfig* categoryConfig) {
    _categoryConfig = categoryConfig;
    if (auto* data = AllServices::Container().Single<StaticDataService>())
        _storeScreenConfig = &data->MainGameConfig().uiGeneralConfig.storeScreenConfig;
    if (titleText && categoryConfig)
        titleText->SetText(categoryConfig->title);
    // Comes after the config lookup, so that the tab starts with its deselect sprite and a
    // pressable button.
    ChangeSelection(false);
}

void StoreCategoryItem::ChangeSelection(bool selected) {
    if (bgImage && _storeScreenConfig)
        bgImage->SetSprite(selected ? _storeScreenConfig->selectSprite : _storeScreenConfig->deselectSprite);
    if (selectButton)
        selectButton->SetInteractable(!selected);
}
