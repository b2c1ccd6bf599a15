#pragma once
#include <memory>
#include <string>

#include "Scripts/IngameAds/StateMachine/GadsmeStateMachine.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Rendering/Animator.h"
#include "engine/UI/Image.h"

class ClickableAd;

// Runs the in-world advert cycle of its scene: waiting out the cooldown, showing the
// placement when the service plays a video, hiding it after a tap or when the video ends.
class GadsmeStateMachineInvoker : public engine::Component {
public:
    static constexpr const char* CooldownKey = "gadsmeCd";

    engine::Ref<engine::Animator> BallonsVideoAnimator;
    engine::Ref<::ClickableAd> ClickableAd;
    engine::Ref<engine::Image> Video;

    void Awake() override;
    void OnDestroy() override;

    GadsmeStateMachine* StateMachine() const { return _stateMachine.get(); }
    int WaitTimeToShow() const { return _waitTimeToShow; }

private:
    void ReadCooldown();
    void OnContentLoaded(const std::string& placement);

    std::unique_ptr<GadsmeStateMachine> _stateMachine;
    int _defualtGadsmeCooldown = 120;
    int _waitTimeToShow = 0;
    engine::Connection _contentLoaded;
};
