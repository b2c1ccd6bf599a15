#pragma once
#include "Scripts/BoosterPlank/BoosterPlankController.h"

// The character holds the sport object five places further on in the list.
class NextObjectBoosterPlankController : public BoosterPlankController {
public:
    using BoosterPlankController::BoosterPlankController;

    void Use() override;
    void Deinitialize() override;
    int ItemLevelModifier() const { return itemLevelModifier; }

private:
    static void ReassignLocalPlayerItem();
    int itemLevelModifier = 0;
};
