#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"

namespace sdk {

// Test scripting of the in-game advertising stand-in. The defaults are what a player gets.
struct GadsmeScript {
    // Online time after Init (with a camera) until the first content is loaded.
    int contentLoadDelayMs = 2000;
    // The service has nothing to show: content never loads.
    bool noContent = false;
};

// Stand-in for the in-game advertising service: it plays its placements' videos by
// itself; the game hands it the main camera and hears when content has loaded.
class Gadsme {
public:
    static constexpr const char* PlacementName = "ingame_video";

    static GadsmeScript& Script();

    // Every call replaces the camera (a new level brings a new one).
    static void SetMainCamera(engine::Object* camera);
    static engine::Object* MainCamera(); // null once that camera is destroyed
    static void Init();
    static bool IsInitialized();

    // Raised with the placement's name each time content has loaded.
    static engine::Event<const std::string&>& ContentLoaded();
    // Loads content for the placement now (tests, or a tester's console).
    static void LoadContentNow();
};

} // namespace sdk
