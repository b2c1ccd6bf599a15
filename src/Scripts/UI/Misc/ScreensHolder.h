#pragma once
#include <vector>

#include "Scripts/Data/Enums/ScreenID.h"
#include "engine/Component.h"

// An object under the interface root that screens of the listed ids are placed under.
class ScreensHolder : public engine::Component {
public:
    std::vector<ScreenID> windowIDs;
};
