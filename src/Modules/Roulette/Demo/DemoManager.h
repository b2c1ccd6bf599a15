#pragma once
#include <memory>

#include "Modules/Roulette/Demo/DebugAction.h"
#include "engine/Component.h"

namespace OstrelRoulette {

class RouletteManager;

// Runs a roulette on its own with a logging receiver.
class DemoManager : public engine::Component {
public:
    engine::Ref<RouletteManager> _rouletteManager;

    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<DebugAction> _action;
};

} // namespace OstrelRoulette
