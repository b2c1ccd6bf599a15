/*
 * Cycles the loading text in a coroutine that Show starts and Hide stops before it destroys the
 * game object.
 */
#include "OstrelToolKit/UIElements/LoadingScreen/BasicLoadingScreen.h"

#include "engine/GameObject.h"
#include "engine/UI/Text.h"

namespace Ostrel {

void BasicLoadingScreen::Awake() {
    LoadingScreen::Awake();
    // The tick is copied once, so changing it after Awake does not alter the speed.
    _waitTime = _loadingTextAnimationTick;
}

void BasicLoadingScreen::Show() {
    _animation = StartCoroutine(Animate());
}

void BasicLoadingScreen::Hide() {
    StopCoroutine(_animation);
    engine::Object::Destroy(gameObject());
}

engine::Routine BasicLoadingScreen::Animate() {
    static const char* const frames[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    for (;;)
        for (const char* text : frames) {
            _loadingText = text;
            // The label is fetched anew at each step and may be absent; the text is stored first
            // either way.
            if (auto* label = loadingTextLabel.get())
                label->SetText(_loadingText);
            // With a tick of 0.2 the four texts take about 0.8 seconds a round, and the loop runs
            // until Hide stops it.
            co_await engine::WaitForSecondsRealtime(_waitTime);
        }
}

} // namespace Ostrel
