/*
 * Simulates an advertising service that announces loaded content some time after Init. Init starts
 * LoadContentLater, which polls each frame until the scripted delay has passed with a camera and a
 * network, then calls LoadContentNow to record and raise the event. The camera may be set before
 * or after Init, since the loop keeps checking for it.
 */
#include "sdk/InGameAds/Gadsme.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Task.h"
#include "sdk/Common/SdkEventLog.h"

namespace sdk {
namespace {
constexpr const char* Service = "Gadsme";

struct GadsmeState {
    GadsmeScript script;
    engine::Ref<engine::Object> camera;
    bool initialized = false;
    bool loading = false;
    engine::Event<const std::string&> contentLoaded;
};

GadsmeState& State() {
    return engine::Engine::Instance().System<GadsmeState>();
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Content streams in once there is a camera to render for and the network is up.
engine::Task<> LoadContentLater() {
    // Only time with both a camera and a network counts: 1500 ms online, a dropout and another 500
    // ms online meet the default 2000 ms. A dropout pauses the count without resetting it.
    double waitedMs = 0;
    for (;;) {
        auto& s = State();
        // Checked on each pass, so setting noContent during the wait still ends it.
        if (s.script.noContent)
            break;
        if (waitedMs >= s.script.contentLoadDelayMs && s.camera && Online()) {
            Gadsme::LoadContentNow();
            break;
        }
        co_await engine::Yield();
        if (Online() && State().camera)
            waitedMs += engine::Engine::Instance().Clock().unscaledDeltaTime * 1000.0;
    }
    State().loading = false;
}
} // namespace

GadsmeScript& Gadsme::Script() {
    return State().script;
}

void Gadsme::SetMainCamera(engine::Object* camera) {
    State().camera = camera;
    engine::OrderedJson args = {{"camera", camera ? engine::OrderedJson(camera->name()) : nullptr}};
    SdkEventLog::Record(Service, "SetMainCamera", args);
}

engine::Object* Gadsme::MainCamera() {
    return State().camera.get();
}

void Gadsme::Init() {
    auto& s = State();
    // A repeated call is recorded but starts no second loop, which would raise the event twice.
    if (s.initialized) {
        SdkEventLog::Record(Service, "Init", {{"repeated", true}});
        return;
    }
    s.initialized = true;
    SdkEventLog::Record(Service, "Init",
                        {{"camera", s.camera ? engine::OrderedJson(s.camera->name()) : nullptr}});
    s.loading = true;
    (void)LoadContentLater();
}

bool Gadsme::IsInitialized() {
    return State().initialized;
}

engine::Event<const std::string&>& Gadsme::ContentLoaded() {
    return State().contentLoaded;
}

void Gadsme::LoadContentNow() {
    SdkEventLog::Record(Service, "ContentLoaded", {{"placement", PlacementName}});
    State().contentLoaded.Raise(PlacementName);
}

} // namespace sdk
