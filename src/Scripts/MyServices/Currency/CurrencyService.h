#pragma once
#include <map>
#include <vector>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Infrastructure/Service.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
class StaticDataService;
struct DataHolder;
struct CurrencyEntity;

// The wallet: every amount lives in the saved game and never goes below 0. Labels bound to
// a currency show its amount and are refreshed before any other listener of CurrencyAdded.
class CurrencyService : public Service {
public:
    explicit CurrencyService(StaticDataService* staticDataService);

    // amount of the currency becomes max(old + amount, 0) in customDataHolder, or in the
    // current saved game when none is given; CurrencyAdded is raised only if invokeEvent.
    void AddCurrency(CurrencyID currencyID, float amount, DataHolder* customDataHolder = nullptr,
                     bool invokeEvent = true);
    // A currency never touched reads 0 (and gets its entry at 0).
    float GetCurrencyAmount(CurrencyID currencyID);
    // Sets the amount to 0 without raising the event.
    void ResetCurrencyAmount(CurrencyID currencyID, DataHolder* customDataHolder = nullptr);

    // Binds the label and shows the current amount at once.
    void AddCurrencyText(CurrencyID currencyID, engine::Text* text);
    void RemoveCurrencyText(CurrencyID currencyID, engine::Text* text);

    engine::Event<CurrencyID>& CurrencyAdded() { return _currencyAdded; }

    // Labels still bound to the currency whose objects exist.
    int BoundTextsCount(CurrencyID currencyID) const;

private:
    // The first listener of CurrencyAdded. Labels whose screen has been destroyed are
    // dropped, never touched.
    void UpdateCurrentTexts(CurrencyID currencyID);
    CurrencyEntity& EntityOf(CurrencyID currencyID, DataHolder* customDataHolder);

    StaticDataService* _staticDataService;
    engine::Event<CurrencyID> _currencyAdded;
    std::map<CurrencyID, std::vector<engine::Ref<engine::Text>>> currentCurrencyTexts;
};
