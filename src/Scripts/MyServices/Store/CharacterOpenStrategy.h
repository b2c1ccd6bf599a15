#pragma once

class StaticDataService;
struct StoreCategoryConfig;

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
    StaticDataService* _dataService;
    // The store's Character category; null when the configuration has none.
    StoreCategoryConfig* _storeCategoryConfig = nullptr;
};
