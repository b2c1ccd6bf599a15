#pragma once
#include <any>

#include "Scripts/MyServices/Boosters/BoosterScreenData.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
} // namespace engine

// The pop-up that offers one booster for a rewarded advert. Accepting or declining both
// leave the booster in the bar.
class BoosterOfferScreen : public UIScreenAnimated {
public:
    engine::Ref<engine::Image> panelImage;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> closeButton;

    ScreenID GetScreenID() const override { return ScreenID::BoosterOfferScreen; }
    void Initialize() override;
    void OnClose() override;
    void OnDataSet(const std::any& dataToSet) override;

    const BoosterScreenData& ScreenData() const { return boosterScreenData; }
    void Accept();
    void Decline();

private:
    BoosterScreenData boosterScreenData;
    // A second tap during the fade-out must not ask for a second advert.
    bool _answered = false;
};
