#pragma once
#include <string>
#include <vector>

#include "Modules/Roulette/RouletteElement.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class Transform;
class Text;
class Image;
} // namespace engine

namespace OstrelRoulette {

class Arrow;
class IAction;

// Slices with multipliers and the arrow over them; the slice under the arrow is
// enlarged and its boost becomes the current multiplier.
class BaseRoulette : public engine::Component {
public:
    engine::Event<float> OnValueChanged;

    std::vector<RouletteElement> slices;
    engine::Ref<OstrelRoulette::Arrow> _arrow;
    float offsetYarrow = 0;
    float arrowDuration = 2;
    float angleWheel = 180;
    std::vector<engine::Ref<engine::Transform>> slicesTr;

    // Authored look, not read by the roulette's logic.
    bool IsRotateLabelByAngleSlot = false;
    engine::Ref<engine::Image> mask;
    std::string sliceTemplate;
    float wheelSize = 0;
    float wheelYOffset = 0;
    std::string _font;
    int _fontSize = 0;
    float _rouletteSize = 0;
    engine::Ref<engine::Transform> roulette;
    float _slotRotAngle = 0;

    void Awake() override;
    void OnDestroy() override;

    float CurrentBoost() const { return _currentBoost; }
    OstrelRoulette::Arrow* Arrow() const;

    void Activate();
    void SetActionImplementation(IAction* action) { _action = action; }
    IAction* Action() const { return _action; }
    void GetResultAction();
    void DeclineAction();

protected:
    virtual void InitArrow(int slotsCount);

private:
    float GetResult();
    void OnSlotChanged(int index);

    IAction* _action = nullptr;
    float _currentBoost = 0;
    engine::Ref<OstrelRoulette::Arrow> _subscribedArrow;
};

} // namespace OstrelRoulette
