#pragma once
#include <optional>

#include "Scripts/Configs/PlayerSkinConfig.h"
#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Object.h"

class SkinObject;
class CharacterHat;
struct SkinStoreItemConfig;
struct HatStoreItemConfig;
struct CharacterStoreItemConfig;

// The character's body: spawned or adopted, its material and hat from the store, and its
// muscles driven by the height.
class PlayerSkin : public PlayerModule {
public:
    explicit PlayerSkin(PlayerController* playerController);

    void Init() override;
    void ChangeSkin(const PlayerSkinConfig* playerSkinConfig);
    void SpawnSkin();
    // A missing config or body keeps the current one.
    void ChangeSkinInStore(const PlayerSkinConfig* playerSkinConfig, SkinObject* skinObject);
    void ChangeTexture();
    void ChangeTexture(const SkinStoreItemConfig& skinStoreItemConfig, bool isFromData);
    void ChangeHat(const HatStoreItemConfig& hatStoreItemConfig, bool isFromData);
    // The stored material of the body's character (0 when none), clamped to its list.
    int LoadMaterialFromData() const;
    void WriteMaterialToData(int indexOfSkin);
    void ChangeCharacter(const CharacterStoreItemConfig&) {}
    // Destroys the body.
    void Dispose();
    void UpdateHeightThreshold(bool afterReset);
    void UpdateSkinMuscularity(bool isFromBatle);

    SkinObject* CurrSkinObj() const { return _currSkinObj.get(); }
    const PlayerSkinConfig* CurrentSkinConfig() const {
        return _currSkinConfig ? &*_currSkinConfig : nullptr;
    }
    CharacterHat* CurrentHat() const { return _currHat.get(); }
    float HeightThreshold() const { return _currHeightThreshold; }

    static int Color1();

private:
    void HandAnimatorOver();

    std::optional<PlayerSkinConfig> _currSkinConfig;
    engine::Ref<SkinObject> _currSkinObj;
    engine::Ref<CharacterHat> _currHat;
    float _currHeightThreshold = 0;
};
