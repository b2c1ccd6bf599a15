#pragma once
#include "Scripts/BoosterPlank/BoosterPlankController.h"

// Lifts take the time of the LiftSpeed upgrade five levels up instead of one.
class LiftSpeedBoosterPlankController : public BoosterPlankController {
public:
    using BoosterPlankController::BoosterPlankController;

    void Use() override;
    void Deinitialize() override;
    int AdditionalSpeedLevel() const { return additionalSpeedLevel; }

private:
    int additionalSpeedLevel = 1;
};
