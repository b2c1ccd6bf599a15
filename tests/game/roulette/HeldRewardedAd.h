#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/Ads/AdManager.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"

namespace ads_test {

// A rewarded advert that plays until the test ends it: the callbacks wait for Finish().
class HeldRewardedAd : public Ostrel::IRewardedAd {
public:
    bool IsRewardedVideoReady() override { return true; }
    bool IsRewardedAvailable(const std::string&) override { return true; }
    void ShowRewarded(const std::string& placementId, Ostrel::AdCallback rwCompleted,
                      Ostrel::AdCallback rwClosed) override {
        placements.push_back(placementId);
        _completed = std::move(rwCompleted);
        _closed = std::move(rwClosed);
    }

    // Ends the advert on show, watched to the end or skipped.
    void Finish(bool watched) {
        auto completed = std::exchange(_completed, {});
        auto closed = std::exchange(_closed, {});
        if (closed)
            closed();
        if (watched && completed)
            completed();
    }

    // Puts a held advert in place of the running rewarded one; returns it.
    static std::shared_ptr<HeldRewardedAd> Install() {
        auto* ads = Ostrel::OstrelToolKit::Instance().adManager();
        auto held = std::make_shared<HeldRewardedAd>();
        ads->SetImplementation(ads->InterstitialSystem(), held, ads->BannerSystem());
        return held;
    }

    std::vector<std::string> placements;

private:
    Ostrel::AdCallback _completed;
    Ostrel::AdCallback _closed;
};

} // namespace ads_test
