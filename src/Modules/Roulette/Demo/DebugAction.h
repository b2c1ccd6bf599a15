#pragma once
#include "Modules/Roulette/IAction.h"

namespace OstrelRoulette {

// Logs what the roulette hands over.
class DebugAction : public IAction {
public:
    void OnGetResult(float boost) override;
    void OnDecline() override;
};

} // namespace OstrelRoulette
