/*
 * Reads and writes the store items as flat JSON objects. Plain field structs in the unnamed
 * namespace mirror the members of each item type, and the JSON macros work on those instead of on
 * the polymorphic classes. Read creates the object that fits the category and then fills it
 * through the virtual FromJson. Each derived method runs the base method first and then handles
 * its own fields in the same object.
 */
#include "Scripts/Configs/StoreItemConfigs.h"

namespace {
// The saved form of each type, with missing fields kept at their defaults.
struct BaseFields {
    // The order of these members matters: ToJson fills the struct by position, so swapping two of
    // the same type, such as cost and ticketsCost, would save each under the other's key.
    std::string id, icon;
    int adsRequired = 0, cost = 0;
    bool ticketsRequired = false;
    int ticketsCost = 0, cachedCost = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BaseFields, id, icon, adsRequired, cost, ticketsRequired,
                                                ticketsCost, cachedCost)

struct CharacterFields {
    std::string texture2D;
    PlayerSkinConfig Config;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterFields, texture2D, Config)

struct HatFields {
    CharacterHatName Name = CharacterHatName::Empty;
    std::string hatPrefab;
    bool isEmpty = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HatFields, Name, hatPrefab, isEmpty)

struct SkinFields {
    SkinType Skin = SkinType::Default;
    std::string texture2D;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinFields, Skin, texture2D)
} // namespace

void AbstractStoreItemConfig::ToJson(engine::Json& j) const {
    j = BaseFields{id, icon, adsRequired, cost, ticketsRequired, ticketsCost, cachedCost};
}

void AbstractStoreItemConfig::FromJson(const engine::Json& j) {
    // Fields absent from `j` come from a default BaseFields, not from this item: an item with cost
    // 50 that reads an object without "cost" ends with cost 0.
    auto f = j.get<BaseFields>();
    id = f.id;
    icon = f.icon;
    adsRequired = f.adsRequired;
    cost = f.cost;
    ticketsRequired = f.ticketsRequired;
    ticketsCost = f.ticketsCost;
    cachedCost = f.cachedCost;
}

std::shared_ptr<AbstractStoreItemConfig> AbstractStoreItemConfig::Read(StoreCategoryType categoryType,
                                                                       const engine::Json& j) {
    std::shared_ptr<AbstractStoreItemConfig> item;
    switch (categoryType) {
    case StoreCategoryType::Character:
        item = std::make_shared<CharacterStoreItemConfig>();
        break;
    case StoreCategoryType::Hat:
        item = std::make_shared<HatStoreItemConfig>();
        break;
    case StoreCategoryType::Skin:
        item = std::make_shared<SkinStoreItemConfig>();
        break;
    // Other types, Unknown among them, still give an item, but one with the base fields only; keys
    // such as "hatPrefab" are then ignored.
    default:
        item = std::make_shared<AbstractStoreItemConfig>();
        break;
    }
    // The call is virtual, so it must follow the switch: the object created there decides which
    // fields are read.
    item->FromJson(j);
    return item;
}

void CharacterStoreItemConfig::ToJson(engine::Json& j) const {
    AbstractStoreItemConfig::ToJson(j);
    // The base call assigns the whole of `j`, so it has to come first; update then adds
    // "texture2D" and "Config" beside the base keys. A derived field named like a base field would
    // overwrite it.
    j.update(engine::Json(CharacterFields{texture2D, Config}));
}

void CharacterStoreItemConfig::FromJson(const engine::Json& j) {
    AbstractStoreItemConfig::FromJson(j);
    auto f = j.get<CharacterFields>();
    texture2D = f.texture2D;
    Config = f.Config;
}

void HatStoreItemConfig::ToJson(engine::Json& j) const {
    AbstractStoreItemConfig::ToJson(j);
    j.update(engine::Json(HatFields{Name, hatPrefab, isEmpty}));
}

void HatStoreItemConfig::FromJson(const engine::Json& j) {
    AbstractStoreItemConfig::FromJson(j);
    // The same flat object is read a second time, now for the hat keys; keys that HatFields
    // doesn't know are skipped.
    auto f = j.get<HatFields>();
    Name = f.Name;
    hatPrefab = f.hatPrefab;
    isEmpty = f.isEmpty;
}

void SkinStoreItemConfig::ToJson(engine::Json& j) const {
    AbstractStoreItemConfig::ToJson(j);
    j.update(engine::Json(SkinFields{Skin, texture2D}));
}

void SkinStoreItemConfig::FromJson(const engine::Json& j) {
    AbstractStoreItemConfig::FromJson(j);
    auto f = j.get<SkinFields>();
    Skin = f.Skin;
    texture2D = f.texture2D;
}
