/*
 * Moves the player along the configured list of sport objects, with the saved index as the only
 * record of progress. Cards are cut from the list starting at that index, and a purchase is
 * checked against the entry right after it. A purchase runs in a fixed order: payment, review
 * prompt, index step, event, analytics. A refusal returns before the first change.
 */
#include "Scripts/MyServices/SportObjects/SportObjectsService.h"

#include <algorithm>
#include <string>

#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/InvariantParse.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/RemoteConfigManager.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Sdks/AppRating.h"
#include "engine/Log.h"
#include "engine/SaturatingAdd.h"

SportObjectsService::SportObjectsService(StaticDataService* dataService, CurrencyService* currencyService)
    : _dataService(dataService), _currencyService(currencyService) {}

int SportObjectsService::CurrObjectIndex() {
    return _dataService->DataHolder().playerSportObjectsData.currObjectIndex;
}

std::vector<PlayerSportObjectConfig> SportObjectsService::GetCurrentSportObjects() {
    const auto& all = _dataService->MainGameConfig().playersConfig.playerItemConfigs;
    const int count = static_cast<int>(all.size());
    // A saved index past the end is clamped to the list size, which gives an empty result. With 10
    // objects, index 8 and 3 wanted, only 2 remain and 2 are returned.
    const int index = std::clamp(CurrObjectIndex(), 0, count);
    const int wanted =
        _dataService->MainGameConfig().uiGeneralConfig.inGameScreenConfig.nextSportObjectsCount;
    const int take = std::max(0, std::min(wanted, count - index));
    return {all.begin() + index, all.begin() + index + take};
}

const PlayerSportObjectConfig* SportObjectsService::NextSportObject() {
    const auto& all = _dataService->MainGameConfig().playersConfig.playerItemConfigs;
    // The saturating add keeps a huge saved index from wrapping to a negative one; the range check
    // then yields null.
    const int next = engine::SaturatingAdd(CurrObjectIndex(), 1);
    if (next < 0 || next >= static_cast<int>(all.size()))
        return nullptr;
    return &all[static_cast<std::size_t>(next)];
}

bool SportObjectsService::BuyNewSportObject(bool withAd, const PlayerSportObjectConfig& sportObjectConfig) {
    const PlayerSportObjectConfig* next = NextSportObject();
    // Compared by value, so a copy handed out by GetCurrentSportObjects matches too.
    if (!next || !(*next == sportObjectConfig)) {
        engine::Log::Warning("The sport object bought is not the next one; nothing changes");
        return false;
    }
    if (!withAd) {
        if (_currencyService->GetCurrencyAmount(CurrencyID::Money) < sportObjectConfig.price)
            return false;
        _currencyService->AddCurrency(CurrencyID::Money, -sportObjectConfig.price, nullptr, true);
    }

    // The remote level must be in place before the comparison below uses it.
    if (!isTrackedRemote)
        UpdateReviewData();
    // The review prompt, from appReviewMinLevel on; a scene without one skips it.
    if (AppRating* rating = AppRating::Instance()) {
        const int purchases = ++rating->openedSportItemsPerSession;
        // Still the index before this purchase. With level 3, index 3 prompts at once, while index
        // 4 prompts only from the second purchase of the session.
        const int index = CurrObjectIndex();
        if (index == appReviewMinLevel || (purchases >= 2 && index > appReviewMinLevel))
            rating->RateAndReview();
    }

    auto& data = _dataService->DataHolder().playerSportObjectsData;
    data.currObjectIndex = engine::SaturatingAdd(data.currObjectIndex, 1);
    // Raised after the step, so handlers that ask for the current object get the new one.
    sportObjectChanged.Raise();

    const int index = data.currObjectIndex;
    if (auto* analytics = Ostrel::OstrelToolKit::Instance().analyticsManager()) {
        analytics->SendLevelCompleted();
        // Analytics levels count from one: index 4 is reported as level 5.
        const int level = engine::SaturatingAdd(index, 1);
        analytics->SendLevelStart(level, 0, level, "Regular");
    }
    return true;
}

void SportObjectsService::UpdateReviewData() {
    std::string text = std::to_string(appReviewMinLevel);
    if (auto* remote = Ostrel::OstrelToolKit::Instance().remoteConfigManager())
        text = remote->TryGetValue<std::string>("app_review_level", text);
    // Text that does not parse as an integer leaves the level as it was.
    if (const auto parsed = Ostrel::InvariantParse::Int32(text))
        appReviewMinLevel = *parsed;
    // Set even without a remote value, so later purchases do not ask again.
    isTrackedRemote = true;
}
