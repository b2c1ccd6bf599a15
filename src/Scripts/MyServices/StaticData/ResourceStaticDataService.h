#pragma once
#include "Scripts/MyServices/StaticData/StaticDataService.h"

// Static data from the resources built into the app: "MainGameConfig" and "bot_names".
class ResourceStaticDataService : public StaticDataService {
public:
    // Throws std::runtime_error naming what is missing or malformed.
    void LoadStaticData() override;
    // Draws `count` nicknames at random from the lines of "bot_names" (repeats possible).
    void LoadNickNames(int count) override;
};
