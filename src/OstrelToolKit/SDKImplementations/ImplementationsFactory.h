/*
 * Decides which object stands behind the advert, rating and remote-config interfaces. The
 * templated Create methods pass their candidate to Choose, which tries to cast it to the wanted
 * interface and makes a new default if that fails. The nullptr overloads go straight to the
 * default. The start list and the remote-config sources take no candidate.
 */
#pragma once
#include <memory>
#include <vector>

#include "OstrelToolKit/Runtime/Core/Ads/AdInterfaces.h"
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"
#include "OstrelToolKit/Runtime/Core/RateUs/IRateUs.h"
#include "OstrelToolKit/Runtime/Core/RemoteConfigs/IRemoteConfig.h"
#include "OstrelToolKit/SDKImplementations/Dummy/DummyAdsImplementation.h"
#include "OstrelToolKit/SDKImplementations/GooglePlay/GooglePlayRateUs.h"

namespace Ostrel {

// Which adapter each interface gets: the candidate when it implements the
// interface, the build's default otherwise.
class ImplementationsFactory {
public:
    // AppsFlyer, GameAnalytics, adverts: the order they start in.
    static std::vector<std::shared_ptr<ISDKInit>> CreateSDKinits();

    // Each fallback makes its own DummyAdsImplementation, so the interstitial, rewarded and banner
    // defaults are separate objects that share no member state.
    template <class T>
    static std::shared_ptr<IInterstial> CreateInterstitialImplementation(const std::shared_ptr<T>& possible) {
        return Choose<IInterstial, DummyAdsImplementation>(possible);
    }
    template <class T>
    static std::shared_ptr<IRewardedAd> CreateRewardedImplementation(const std::shared_ptr<T>& possible) {
        return Choose<IRewardedAd, DummyAdsImplementation>(possible);
    }
    template <class T>
    static std::shared_ptr<IBannerAd> CreateBannerImplementation(const std::shared_ptr<T>& possible) {
        return Choose<IBannerAd, DummyAdsImplementation>(possible);
    }
    template <class T>
    static std::shared_ptr<IRateUs> CreateRateUsImplementation(const std::shared_ptr<T>& possible) {
        return Choose<IRateUs, GooglePlayRateUs>(possible);
    }
    // A literal nullptr gives the template nothing to deduce T from, so it needs an overload of
    // its own.
    static std::shared_ptr<IInterstial> CreateInterstitialImplementation(std::nullptr_t) {
        return std::make_shared<DummyAdsImplementation>();
    }
    static std::shared_ptr<IRateUs> CreateRateUsImplementation(std::nullptr_t) {
        return std::make_shared<GooglePlayRateUs>();
    }

    // The analytics service's source where the settings select it, else one without values.
    static std::shared_ptr<IRemoteConfig> CreateRemoteConfigImplementation();
    static std::shared_ptr<IRemoteConfig> CreateRemoteConfigImplementationForABTesting();

private:
    // A fitting candidate is returned as the same object with shared ownership, not as a copy. For
    // example, a QuorvelAds given to CreateBannerImplementation comes back itself, while a
    // GooglePlayRateUs given there yields a DummyAdsImplementation. A null pointer of any type
    // also ends at the default, because casting it gives null.
    template <class I, class TDefault, class T>
    static std::shared_ptr<I> Choose(const std::shared_ptr<T>& possible) {
        // A dynamic cast to an unrelated interface needs a polymorphic source type. For other
        // types the whole branch is discarded at compile time, so the call still compiles and gets
        // the default.
        if constexpr (std::is_polymorphic_v<T>)
            if (auto implementation = std::dynamic_pointer_cast<I>(possible))
                return implementation;
        return std::make_shared<TDefault>();
    }
};

} // namespace Ostrel
