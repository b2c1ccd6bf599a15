#pragma once
#include <string>

#include "OstrelToolKit/UIElements/LoadingScreen/LoadingScreen.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace Ostrel {

// "Loading", "Loading.", "Loading..", "Loading..." in turn, on real time.
class BasicLoadingScreen : public LoadingScreen {
public:
    void Awake() override;
    void Show() override;
    void Hide() override;

    // The label the text goes to (none: the text is only kept).
    engine::Ref<engine::Text> loadingTextLabel;
    // The text shown now.
    const std::string& loadingText() const { return _loadingText; }
    float _loadingTextAnimationTick = 0.2f;

private:
    engine::Routine Animate();
    std::string _loadingText;
    float _waitTime = 0.2f;
    engine::Coroutine _animation;
};

} // namespace Ostrel
