/*
 * Exercises the toolkit by hand. Start initialises it, runs an endless level loop driven by mouse
 * releases and requests the first scene, while showRW asks for a rewarded advert and shows the
 * outcome on the button.
 */
#include "OstrelToolKit/Examples/ExampleObserverTest.h"

#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "engine/Input/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Ostrel {
namespace {
bool PointerReleased() {
    return engine::Input::GetMouseButtonUp(0);
}
} // namespace

void ExampleObserverTest::Start() {
    OstrelToolKit::Instance().Initilize();
    if (auto* text = _cooldownText.get())
        text->SetText("");
    StartCoroutine(LevelsLoop());
    if (_loaded)
        return;
    // Set before the scene check, so a later run that finds it set leaves without loading or
    // warning again.
    _loaded = true;
    if (_firstSceneName.empty() || !engine::SceneManager::HasScene(_firstSceneName)) {
        engine::Log::Warning("[ExampleObserverTest] There is no first scene to load");
        return;
    }
    engine::SceneManager::LoadSceneAsync(_firstSceneName);
}

void ExampleObserverTest::showRW() {
    auto* ads = OstrelToolKit::Instance().adManager();
    if (!ads)
        return;
    // The callbacks hold a copy of the reference and look the button up when they run, so they
    // neither touch this component nor assume the button still exists.
    engine::Ref<engine::Button> rw = _rw;
    ads->ShowRewardedAd(
        "TEST",
        [rw] {
            if (auto* button = rw.get())
                button->SetInteractable(false);
        },
        [rw] {
            if (auto* button = rw.get())
                if (auto* image = button->image())
                    image->SetColor({0, 1, 1, 1});
        });
}

// After the first release, level 1 starts; the next release completes it, and the one after raises
// the counter and starts level 2 at once. The managers are fetched anew each time and skipped when
// null.
engine::Routine ExampleObserverTest::LevelsLoop() {
    std::int32_t level = 1;
    co_await engine::WaitUntil(PointerReleased);
    for (;;) {
        if (auto* analytics = OstrelToolKit::Instance().analyticsManager())
            analytics->SendLevelStart(level, CycleOf(level), level, "Regular");
        SetLevelText("Level = " + std::to_string(level));
        // The short pause keeps the release that started the level from also completing it.
        co_await engine::WaitForSeconds(0.1f);

        co_await engine::WaitUntil(PointerReleased);
        if (auto* analytics = OstrelToolKit::Instance().analyticsManager())
            analytics->SendLevelCompleted();
        SetLevelText("Level completed = " + std::to_string(level));
        co_await engine::WaitForSeconds(0.1f);

        co_await engine::WaitUntil(PointerReleased);
        ++level;
    }
}

void ExampleObserverTest::SetLevelText(const std::string& text) {
    if (auto* label = _levelText.get())
        label->SetText(text);
}

} // namespace Ostrel
