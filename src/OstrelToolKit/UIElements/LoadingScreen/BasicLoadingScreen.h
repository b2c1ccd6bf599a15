#pragma once
#include <string>

#include "OstrelToolKit/UIElements/LoadingScreen/LoadingScreen.h"
#include "engine/Routine.h"

namespace Ostrel {

// "Loading", "Loading.", "Loading..", "Loading..." in turn, on real time.
class BasicLoadingScreen : public LoadingScreen {
public:
    void Awake() override;
    void Show() override;
    void Hide() override;

    // The label's text.
    const std::string& loadingText() const { return _loadingText; }
    float _loadingTextAnimationTick = 0.2f;

private:
    engine::Routine Animate();
    std::string _loadingText;
    float _waitTime = 0.2f;
    engine::Coroutine _animation;
};

} // namespace Ostrel
