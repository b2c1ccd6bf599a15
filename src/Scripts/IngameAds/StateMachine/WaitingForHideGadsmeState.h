#pragma once
#include <memory>

#include "Scripts/IngameAds/StateMachine/IGadsmeState.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/UI/Image.h"

class ClickableAd;
class GadsmeStateMachine;

// The placement is in view: it leaves on a tap or when the service switches its video off,
// whichever comes first, and exactly once per entry.
class WaitingForHideGadsmeState : public IGadsmeState {
public:
    WaitingForHideGadsmeState(ClickableAd* clickableAd, GadsmeStateMachine* stateMachine,
                              engine::Image* rawImage);
    void Enter() override;

    // The current wait was ended by a click.
    bool clicked = false;

private:
    // One per entry, so a wait left behind by a quick new entry cannot leave a second time.
    struct Wait {
        bool endedByClick = false;
        engine::Connection clickConnection;
    };

    void OnClicked(const std::shared_ptr<Wait>& wait);
    engine::Task<> WaitForHide(std::shared_ptr<Wait> wait, std::shared_ptr<const bool> ownerAlive);

    GadsmeStateMachine* _stateMachine;
    engine::Ref<engine::Image> _rawImage;
    engine::Ref<ClickableAd> _clickableAd;
};
