#pragma once

namespace OstrelRoulette {

// Receives what the player chose on a roulette.
class IAction {
public:
    virtual ~IAction() = default;
    virtual void OnGetResult(float boost) = 0;
    virtual void OnDecline() = 0;
};

} // namespace OstrelRoulette
