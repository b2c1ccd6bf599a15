/*
 * Connects a roulette to its interface: boost changes flow into the label, and button clicks flow
 * back as result or decline requests. SetAction and Activate pass straight through, and each
 * reference may be unset, in which case its part is skipped.
 */
#include "Modules/Roulette/RouletteManager.h"

#include "Modules/Roulette/BaseRoulette.h"
#include "engine/NumberFormat.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace OstrelRoulette {

void RouletteManager::Awake() {
    if (roulette)
        _labelConnection =
            roulette->OnValueChanged.Connect(this, [this](float boost) { UpdateLabel(boost); });
    // The listeners capture a copy of the roulette reference and not this manager, so a click
    // never touches the manager, and OnDestroy has only the label connection to cut.
    if (_resultBtn)
        _resultBtn->onClick.AddListener([r = roulette] {
            if (r)
                r->GetResultAction();
        });
    if (_declineBtn)
        _declineBtn->onClick.AddListener([r = roulette] {
            if (r)
                r->DeclineAction();
        });
}

void RouletteManager::OnDestroy() {
    _labelConnection.Disconnect();
}

void RouletteManager::UpdateLabel(float boost) {
    if (_label)
        _label->SetText(engine::Format("Collect! x{0}", boost));
}

void RouletteManager::SetAction(IAction* action) {
    if (roulette)
        roulette->SetActionImplementation(action);
}

void RouletteManager::Activate() {
    if (roulette)
        roulette->Activate();
}

} // namespace OstrelRoulette
