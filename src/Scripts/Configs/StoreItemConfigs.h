#pragma once
#include <memory>
#include <string>

#include "Scripts/Configs/PlayerSkinConfig.h"
#include "Scripts/Data/Enums/CharacterHatName.h"
#include "Scripts/Data/Enums/SkinType.h"
#include "Scripts/Data/Enums/StoreCategoryType.h"
#include "engine/Json.h"

// Base of the store items. Items are held by pointer: the character-open strategy rewrites
// the character items' prices in place when the store service is built.
struct AbstractStoreItemConfig {
    virtual ~AbstractStoreItemConfig() = default;

    // Unique.
    std::string id;
    std::string icon;
    // Rewarded adverts that unlock it.
    int adsRequired = 0;
    // Money price; 0 for none.
    int cost = 0;
    bool ticketsRequired = false;
    int ticketsCost = 0;
    // The authored money price that the money strategy restores.
    int cachedCost = 0;

    void SetCost() { cost = cachedCost; }

    virtual void ToJson(engine::Json& j) const;
    virtual void FromJson(const engine::Json& j);

    // A new item of the type that a category of `categoryType` holds, read from `j`.
    static std::shared_ptr<AbstractStoreItemConfig> Read(StoreCategoryType categoryType,
                                                         const engine::Json& j);
};

struct CharacterStoreItemConfig : AbstractStoreItemConfig {
    std::string texture2D;
    PlayerSkinConfig Config;

    void ToJson(engine::Json& j) const override;
    void FromJson(const engine::Json& j) override;
};

struct HatStoreItemConfig : AbstractStoreItemConfig {
    CharacterHatName Name = CharacterHatName::Empty;
    std::string hatPrefab;
    // The item that stands for no hat.
    bool isEmpty = false;

    void ToJson(engine::Json& j) const override;
    void FromJson(const engine::Json& j) override;
};

struct SkinStoreItemConfig : AbstractStoreItemConfig {
    SkinType Skin = SkinType::Default;
    std::string texture2D;

    void ToJson(engine::Json& j) const override;
    void FromJson(const engine::Json& j) override;
};
