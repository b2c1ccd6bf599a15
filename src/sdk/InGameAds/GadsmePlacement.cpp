/*
 * Switches an image on and off in a loop once advertising content is there. Awake connects to the
 * service's event, and the first one sets _hasContent; playing starts at once if the component is
 * active, otherwise at the next OnEnable. A placement that starts after the service's Init also
 * runs its own wait, which ends early if the event arrives first.
 */
#include "sdk/InGameAds/GadsmePlacement.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "sdk/InGameAds/Gadsme.h"

namespace sdk {

void GadsmePlacement::Awake() {
    if (video)
        video->SetEnabled(false);
    _contentLoaded = Gadsme::ContentLoaded().Connect(
        this, [this](const std::string& placement) { OnContentLoaded(placement); });
}

void GadsmePlacement::OnEnable() {
    if (_hasContent)
        StartPlaying();
}

void GadsmePlacement::Start() {
    if (Gadsme::IsInitialized())
        StartCoroutine(LoadWhenServiceRuns());
}

void GadsmePlacement::OnDestroy() {
    _contentLoaded.Disconnect();
}

void GadsmePlacement::OnContentLoaded(const std::string&) {
    if (_hasContent)
        return;
    _hasContent = true;
    if (isActiveAndEnabled())
        StartPlaying();
}

void GadsmePlacement::StartPlaying() {
    // Stopping the earlier run keeps two loops from switching the same image.
    StopCoroutine(_playing);
    _playing = StartCoroutine(Play());
}

engine::Routine GadsmePlacement::Play() {
    while (true) {
        if (video)
            video->SetEnabled(true);
        // With the defaults the image is on for 30 s and off for 20 s, a 50 s cycle. The image is
        // tested again after each wait because it may be gone by then.
        co_await engine::WaitForSecondsRealtime(videoSeconds);
        if (video)
            video->SetEnabled(false);
        co_await engine::WaitForSecondsRealtime(pauseSeconds);
    }
}

// The service loads content once per run; a placement built after that loads its own.
engine::Routine GadsmePlacement::LoadWhenServiceRuns() {
    double waitedMs = 0;
    while (!_hasContent && !Gadsme::Script().noContent) {
        const bool online =
            engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
        if (online && Gadsme::MainCamera()) {
            if (waitedMs >= Gadsme::Script().contentLoadDelayMs) {
                // Raises the shared event, which comes back to this placement through
                // OnContentLoaded; placements that already have content ignore it.
                Gadsme::LoadContentNow();
                break;
            }
            waitedMs += engine::Engine::Instance().Clock().unscaledDeltaTime * 1000.0;
        }
        co_await engine::NextFrame();
    }
}

} // namespace sdk
