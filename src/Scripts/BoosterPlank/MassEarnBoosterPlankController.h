/*
 * Holds a mass factor that is raised by Use, put back by Deinitialize and read through
 * MassModifier.
 */
#pragma once
#include "Scripts/BoosterPlank/BoosterPlankController.h"

// Every lift pays three times the mass.
class MassEarnBoosterPlankController : public BoosterPlankController {
public:
    using BoosterPlankController::BoosterPlankController;

    void Use() override;
    void Deinitialize() override;
    float MassModifier() const { return massModifier; }

private:
    // A factor of 1 leaves the mass unchanged.
    float massModifier = 1;
};
