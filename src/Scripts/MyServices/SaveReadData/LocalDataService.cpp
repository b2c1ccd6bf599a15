/*
 * Looks up the StaticDataService in the service container and keeps the pointer for default saves.
 */
#include "Scripts/MyServices/SaveReadData/LocalDataService.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"

void LocalDataService::SetDataService() {
    staticDataService = AllServices::Container().Single<StaticDataService>();
}
