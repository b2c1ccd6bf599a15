/*
 * Looks up the store's Character category once, at construction; given a data service, its
 * configuration must already be loaded, or MainGameConfig throws.
 */
#include "Scripts/MyServices/Store/CharacterOpenStrategy.h"

#include "Scripts/Configs/MainGameConfig.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

CharacterOpenStrategy::CharacterOpenStrategy(StaticDataService* dataService) : _dataService(dataService) {
    if (_dataService)
        _storeCategoryConfig = _dataService->MainGameConfig().uiGeneralConfig.storeScreenConfig.GetCategory(
            StoreCategoryType::Character);
}
