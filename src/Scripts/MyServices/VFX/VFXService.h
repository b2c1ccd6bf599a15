#pragma once
#include "Scripts/Configs/PrefabsConfig.h"
#include "Scripts/Infrastructure/Service.h"
#include "Scripts/MyServices/VFX/VFXType.h"
#include "engine/Math.h"

// Spawns effects by type; no effect is authored yet, so spawning does nothing.
class VFXService : public Service {
public:
    explicit VFXService(PrefabsConfig prefabsConfig) : _prefabsConfig(std::move(prefabsConfig)) {}

    void SpawnVFX(VFXType vfxType, engine::Vector3 position, engine::Quaternion rotation);

private:
    PrefabsConfig _prefabsConfig;
};
