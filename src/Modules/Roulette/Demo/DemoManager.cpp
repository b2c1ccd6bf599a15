/*
 * Sets up a demo roulette: Awake installs the receiver and starts the toolkit, and Start then
 * activates the roulette.
 */
#include "Modules/Roulette/Demo/DemoManager.h"

#include "Modules/Roulette/RouletteManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"

namespace OstrelRoulette {

void DemoManager::Awake() {
    // This object owns the action and the roulette gets only a raw pointer, so the action must
    // outlive its use there.
    _action = std::make_unique<DebugAction>();
    if (_rouletteManager)
        _rouletteManager->SetAction(_action.get());
    Ostrel::OstrelToolKit::Instance().Initilize();
}

void DemoManager::Start() {
    if (_rouletteManager)
        _rouletteManager->Activate();
}

} // namespace OstrelRoulette
