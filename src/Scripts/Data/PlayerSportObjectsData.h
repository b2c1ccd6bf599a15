#pragma once
#include "Scripts/Data/SavedRecordJson.h"

struct PlayerSportObjectsData {
    int currObjectIndex = 0;
    // Lifts since the last sale.
    int afterResetLifts = 0;
};
DEFINE_SAVED_RECORD(PlayerSportObjectsData, currObjectIndex, afterResetLifts)
