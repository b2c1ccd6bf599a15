#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace OstrelRoulette {

class BaseRoulette;
class IAction;

// Wires a roulette to its label and its result and decline buttons.
class RouletteManager : public engine::Component {
public:
    engine::Ref<BaseRoulette> roulette;
    engine::Ref<engine::Button> _resultBtn;
    engine::Ref<engine::Button> _declineBtn;
    engine::Ref<engine::Text> _label;

    void Awake() override;
    void OnDestroy() override;

    void SetAction(IAction* action);
    void Activate();

private:
    void UpdateLabel(float boost);
    engine::Connection _labelConnection;
};

} // namespace OstrelRoulette
