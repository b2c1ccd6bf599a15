#pragma once
#include "Scripts/UI/Screens/AdNotifierScreen/AdNotifier.h"
#include "Scripts/UI/Screens/UIScreenAnimated.h"
#include "engine/Object.h"

// The screen that carries the advert countdown; placed in the first scene and found by
// type, never opened through the screen service.
class AdNotifierScreen : public UIScreenAnimated {
public:
    engine::Ref<::AdNotifier> adNotifier;

    ScreenID GetScreenID() const override { return ScreenID::AdNotifierScreen; }
    ::AdNotifier* AdNotifier() const { return adNotifier.get(); }
};
