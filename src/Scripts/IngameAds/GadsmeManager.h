#pragma once
#include "engine/Component.h"

// Hands the in-game advertising service the level's camera and starts the service once.
// One per process, made on first use and kept across scene loads.
class GadsmeManager : public engine::Component {
public:
    static GadsmeManager* Instance();

    // Every level entry brings a new camera; the service is initialised only the first time.
    void UpdateMainCamera(engine::Object* newCamera);

    bool isInited = false;
};
