#pragma once
#include <vector>

#include "Scripts/Configs/PlayerSportObjectConfig.h"
#include "Scripts/Infrastructure/Service.h"
#include "engine/Event.h"

class StaticDataService;
class CurrencyService;

// The sport objects are the levels: the configured list is walked in order and the saved
// index is the object lifted now. Buying the next one completes a level for analytics.
class SportObjectsService : public Service {
public:
    SportObjectsService(StaticDataService* dataService, CurrencyService* currencyService);

    // Raised after every purchase, once the index has moved on.
    engine::Event<> sportObjectChanged;
    bool isTrackedRemote = false;
    // The object index from which the review prompt is asked for.
    int appReviewMinLevel = 3;

    // The current object and the ones after it, as many as the in-game screen lists.
    std::vector<PlayerSportObjectConfig> GetCurrentSportObjects();
    // Buys the object after the current one (with money unless withAd). Refused, without
    // taking anything, when `sportObjectConfig` is not that object (a stale card, a late or
    // repeated advert completion, nothing left to buy) or, with money, when Money is short.
    bool BuyNewSportObject(bool withAd, const PlayerSportObjectConfig& sportObjectConfig);
    // Reads the remote review level "app_review_level" once.
    void UpdateReviewData();

    // The object that a purchase now would give, or null past the last one.
    const PlayerSportObjectConfig* NextSportObject();
    int CurrObjectIndex();

private:
    StaticDataService* _dataService;
    CurrencyService* _currencyService;
};
