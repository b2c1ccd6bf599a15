#pragma once
#include <map>
#include <memory>

#include "Scripts/Data/Enums/BoosterPlankType.h"
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"
#include "engine/Object.h"

struct BoostersPackConfig;
class BoosterPlankController;
class BoosterPlankItem;

// The local player's bonus planks: one offered over its head every so often, its effect
// running for a while once its advert is watched.
class PlayerBoosterPlanks : public PlayerModule {
public:
    explicit PlayerBoosterPlanks(PlayerController* playerController);
    ~PlayerBoosterPlanks() override;

    void Init() override;
    void Teardown() override;

    void OnUpdate();
    void ShowBooster(BoosterPlankType boosterPlankType);
    // The plank's advert completed.
    void UseBooster();
    void HideBooster();
    void UpdateBooster();
    void TryShowBooster();
    BoosterPlankController* GetBooster(BoosterPlankType boosterPlankType) const;
    // How many places further on the character's held object is while the NextObject plank is
    // used, kept inside the list of sport objects; 0 otherwise.
    static int HeldItemLevelModifier(const PlayerController& player);

    BoosterPlankController* CurrentBoosterPlankController() const { return currentBoosterPlankController; }
    bool IsUsingBooster() const { return isUsingBooster; }
    float CurrentBoosterDelay() const { return currentBoosterDelay; }
    float BusterDelay() const { return busterDelay; }
    ::BoosterPlankItem* BoosterPlankItem() const { return boosterPlankItem.get(); }

private:
    const BoostersPackConfig* boostersPackConfig = nullptr;
    engine::Ref<::BoosterPlankItem> boosterPlankItem;
    BoosterPlankController* currentBoosterPlankController = nullptr;
    std::map<BoosterPlankType, std::unique_ptr<BoosterPlankController>> boosterPlankControllers;
    float currentBoosterPopUpLifetime = 0;
    float currentBoosterEffectLifetime = 0;
    float currentBoosterDelay = 0;
    float busterDelay = 50;
    bool isUsingBooster = false;
    bool isUsedBooster = true;
    engine::ScopedConnection _update;
};
