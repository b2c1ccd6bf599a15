#pragma once
#include "Scripts/Configs/BoostersPackConfig.h"

// The values of one kind of bonus plank; idle until its advert is watched.
class BoosterPlankController {
public:
    explicit BoosterPlankController(const BoosterPlankConfig& config) : config(config) {}
    virtual ~BoosterPlankController() = default;

    virtual void Initialize() { isUsing = false; }
    // Every frame while the effect runs.
    virtual void OnUpdate() {}
    virtual void Deinitialize() {}
    virtual void Use() { isUsing = true; }

    const BoosterPlankConfig& Config() const { return config; }
    bool IsUsing() const { return isUsing; }

protected:
    BoosterPlankConfig config;
    bool isUsing = false;
};
