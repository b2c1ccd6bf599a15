#pragma once
#include "Scripts/Helpers/Fx/FxEnum.h"
#include "engine/Component.h"

// Plays the test effects at the world origin; its operations are for a scene's controls.
class ExampleFxManager : public engine::Component {
public:
    void PlayFX(FxEnum fx);
    void Red() { PlayFX(FxEnum::PSRed); }
    void Green() { PlayFX(FxEnum::PSGreen); }
    void Blue() { PlayFX(FxEnum::PSBlue); }
};
