/*
 * Converts a store category to and from JSON and looks up its items by id. Reading settles the
 * category type first, because AbstractStoreItemConfig::Read needs it to choose each item's class;
 * writing relies on the items' virtual ToJson, so derived fields are kept.
 */
#include "Scripts/Configs/StoreCategoryConfig.h"

#include <stdexcept>

AbstractStoreItemConfig* StoreCategoryConfig::GetItemConfig(const std::string& id) const {
    for (const auto& item : items)
        if (item && item->id == id)
            return item.get();
    return nullptr;
}

void to_json(engine::Json& j, const StoreCategoryConfig& category) {
    engine::Json items = engine::Json::array();
    for (const auto& item : category.items) {
        engine::Json one;
        // An empty pointer is written as JSON null, so the later items keep their positions and
        // defaultItemIndex still fits the list.
        if (item)
            item->ToJson(one);
        items.push_back(std::move(one));
    }
    j = engine::Json{{"storeCategoryType", category.storeCategoryType},
                     {"items", std::move(items)},
                     {"defaultItemIndex", category.defaultItemIndex},
                     {"title", category.title}};
}

void from_json(const engine::Json& j, StoreCategoryConfig& category) {
    // Filled as a local and moved over at the end, so an exception from a bad item leaves
    // `category` unchanged.
    StoreCategoryConfig read;
    read.storeCategoryType = j.value("storeCategoryType", read.storeCategoryType);
    read.defaultItemIndex = j.value("defaultItemIndex", read.defaultItemIndex);
    read.title = j.value("title", read.title);
    if (j.contains("items")) {
        const auto& items = j.at("items");
        if (!items.is_array())
            throw std::invalid_argument("store category items must be a list");
        for (const auto& item : items)
            read.items.push_back(AbstractStoreItemConfig::Read(read.storeCategoryType, item));
    }
    category = std::move(read);
}
