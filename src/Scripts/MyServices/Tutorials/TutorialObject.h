#pragma once
#include "Scripts/Data/Enums/TutorialType.h"
#include "engine/Component.h"
#include "engine/Event.h"

// A marker on a screen element: the tutorial's hand points at it during its step.
class TutorialObject : public engine::Component {
public:
    // Wired in the screens to show or hide the step's highlights.
    engine::Event<> onTutorialStepBegan;
    engine::Event<> onTutorialStepEnded;
    int tutorialStep = 0;
    TutorialType tutorialType = TutorialType::Unknown;
};
