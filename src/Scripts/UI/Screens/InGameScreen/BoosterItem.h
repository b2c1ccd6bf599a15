#pragma once
#include "Scripts/Data/Enums/BoosterType.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine
class BoostersService;
struct BoosterConfig;

// One button of the booster bar.
class BoosterItem : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgFillImage;
    engine::Ref<engine::Image> fgImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Text> timerText;

    ::BoosterType BoosterType() const { return boosterType; }
    void Init(::BoosterType type);
    // Offers the booster for a rewarded advert while it does not run.
    void TryUseSkill();
    // Fill = the share of the booster's time left.
    void OnUpdate();
    // Leaves the bar (and the saved list) of whichever screen holds it.
    void OnBoosterEnded();
    // Full again, ready to be taken.
    void ShowReady();

    static int PlayTriggerId();
    static int StopTriggerId();

private:
    BoostersService* boostersService = nullptr;
    ::BoosterType boosterType = ::BoosterType::Unknown;
    const BoosterConfig* boosterConfig = nullptr;
};
