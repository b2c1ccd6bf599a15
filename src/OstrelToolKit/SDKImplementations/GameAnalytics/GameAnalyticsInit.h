#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"
#include "sdk/Analytics/GATypes.h"

namespace Ostrel {

// Starts analytics with "GA_GameKey" and "GA_SecretKey"; either empty leaves it
// alone. The keys go to the SDK's settings and nowhere else.
class GameAnalyticsInit : public ISDKInit, public sdk::IGATrackingAuthorizationListener {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;

    // Every answer of the iPhone tracking prompt starts the SDK.
    void OnTrackingAuthorized() override;
    void OnTrackingDenied() override;
    void OnTrackingNotDetermined() override;
    void OnTrackingRestricted() override;
};

} // namespace Ostrel
