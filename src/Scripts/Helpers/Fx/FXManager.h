#pragma once
#include <map>
#include <string>
#include <vector>

#include "Scripts/Configs/FxSettings.h"
#include "Scripts/Helpers/Fx/FxEnum.h"
#include "Scripts/Helpers/PoolSystem.h"
#include "engine/Math.h"
#include "engine/Rendering/ParticleSystem.h"

namespace engine {
class Transform;
}

// Plays pooled particle effects for a while and puts them back, so effects are not made and
// destroyed on every use. The single instance lives in the first scene and survives loads.
class FXManager : public PoolSystem<engine::ParticleSystem> {
public:
    // The registered manager; logs an error and gives null when the scene has none.
    static FXManager* Instance();

    void SetFxSettings(FxSettings fxSettings) { _fxSettings = std::move(fxSettings); }
    const FxSettings& fxSettings() const { return _fxSettings; }

    // Plays the effect at `position` (under `parent` when given) and returns it to the pool
    // after `playTime` seconds of real time. Null when the effect cannot be played.
    engine::ParticleSystem* SpawnFX(FxEnum fx, engine::Vector3 position, float playTime);
    engine::ParticleSystem* SpawnFX(FxEnum fx, engine::Vector3 position, engine::Transform* parent,
                                    float playTime);
    // One effect of the list, chosen at random.
    engine::ParticleSystem* SpawnRandomFX(const std::vector<FxEnum>& list, engine::Vector3 position,
                                          float playTime);
    engine::ParticleSystem* SpawnRandomFX(const std::vector<FxEnum>& list, engine::Vector3 position,
                                          engine::Transform* parent, float playTime);

    // A second manager destroys itself; the first registers and survives scene loads.
    void Awake() override;
    // Makes the copies each effect keeps in advance.
    void Start() override;

    static constexpr const char* NoInstanceMessage = "No FxManager Instance was created in scene";

private:
    static engine::Ref<FXManager>& _instance();
    // A new copy of the effect's template, kept across scene loads like the manager.
    engine::ParticleSystem* CreateFx(int index, const std::string& key);
    void ReturnAfter(engine::ParticleSystem* instance, const std::string& key, bool detach, float playTime);

    FxSettings _fxSettings;
    // Each key's template rotation, restored before a pooled copy plays again.
    std::map<std::string, engine::Quaternion> _templateRotations;
};
