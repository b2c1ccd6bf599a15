#pragma once
#include <cstddef>

#include "Scripts/Configs/StoreCategoryConfig.h"

class StaticDataService;

// How characters are opened, chosen once per run by "ad_and_shop": each strategy rewrites
// the prices of the character items from the second one on.
class CharacterOpenStrategy {
public:
    explicit CharacterOpenStrategy(StaticDataService* dataService);
    virtual ~CharacterOpenStrategy() = default;
    CharacterOpenStrategy(const CharacterOpenStrategy&) = delete;
    CharacterOpenStrategy& operator=(const CharacterOpenStrategy&) = delete;

    virtual void SetLogic() = 0;

    StoreCategoryConfig* CharacterCategory() const { return _storeCategoryConfig; }

protected:
    // Runs `reprice(item, index)` on every character from the second one on; the starting
    // character keeps its authored values.
    template <class F> void RepriceCharacters(F&& reprice) {
        if (!_storeCategoryConfig)
            return;
        auto& items = _storeCategoryConfig->items;
        for (std::size_t i = 1; i < items.size(); ++i)
            if (items[i])
                reprice(*items[i], static_cast<int>(i));
    }

    StaticDataService* _dataService;
    // The store's Character category; null when the configuration has none.
    StoreCategoryConfig* _storeCategoryConfig = nullptr;
};
