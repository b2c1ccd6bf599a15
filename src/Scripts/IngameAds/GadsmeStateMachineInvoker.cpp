/*
 * Builds the advert cycle for a scene and starts it when the SDK first reports loaded content.
 * Awake reads the cooldown, creates the machine with its four states and only then subscribes;
 * after the first event the states hand over to one another.
 */
#include "Scripts/IngameAds/GadsmeStateMachineInvoker.h"

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/InvariantParse.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "Scripts/IngameAds/ClickableAd.h"
#include "Scripts/IngameAds/StateMachine/HideAdState.h"
#include "Scripts/IngameAds/StateMachine/ShowGadsmeState.h"
#include "Scripts/IngameAds/StateMachine/WaitingForHideGadsmeState.h"
#include "Scripts/IngameAds/StateMachine/WaitingGadsmeState.h"
#include "engine/Log.h"
#include "sdk/InGameAds/Gadsme.h"

void GadsmeStateMachineInvoker::Awake() {
    // Must come first: the waiting state below receives _waitTimeToShow as a constructor argument.
    ReadCooldown();

    // The alive token lets waits still pending after this component is gone notice it and stop.
    _stateMachine = std::make_unique<GadsmeStateMachine>(AliveToken());
    GadsmeStateMachine* machine = _stateMachine.get();
    machine->Add(std::make_unique<HideAdState>(BallonsVideoAnimator.get(), machine));
    machine->Add(std::make_unique<ShowGadsmeState>(BallonsVideoAnimator.get(), machine, Video.get()));
    machine->Add(std::make_unique<WaitingForHideGadsmeState>(ClickableAd.get(), machine, Video.get()));
    machine->Add(std::make_unique<WaitingGadsmeState>(machine, _waitTimeToShow));

    // Subscribed last, so the states are registered before any content event can enter one.
    _contentLoaded = sdk::Gadsme::ContentLoaded().Connect(
        this, [this](const std::string& placement) { OnContentLoaded(placement); });
}

void GadsmeStateMachineInvoker::OnDestroy() {
    _contentLoaded.Disconnect();
}

void GadsmeStateMachineInvoker::ReadCooldown() {
    // The default goes through the same text path as a remote value: with no remote manager, 120
    // becomes "120" and is parsed back to 120.
    std::string text = std::to_string(_defualtGadsmeCooldown);
    if (auto* remote = Ostrel::OstrelToolKit::Instance().remoteConfigManager())
        text = remote->TryGetValue<std::string>(CooldownKey, text);
    const auto parsed = Ostrel::InvariantParse::Int32(text);
    if (!parsed)
        return;
    // A remote "90" gives a wait of 90, while "-5" gives 0 and a warning.
    if (*parsed < 0) {
        // A negative wait cannot run; showing again at once keeps the placement alive.
        engine::Log::Warning(std::string("The remote \"") + CooldownKey + "\" is negative (" +
                             std::to_string(*parsed) + "); the in-world advert cooldown is 0");
        _waitTimeToShow = 0;
        return;
    }
    _waitTimeToShow = *parsed;
}

void GadsmeStateMachineInvoker::OnContentLoaded(const std::string&) {
    // Only the first content starts the cycle; it runs on by itself from there.
    _contentLoaded.Disconnect();
    // The cycle begins with the wait, so content arriving does not bring the placement up at once.
    _stateMachine->Enter<WaitingGadsmeState>();
}
