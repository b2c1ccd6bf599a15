#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"
#include "engine/Component.h"
#include "sdk/Attribution/IAppsFlyerConversionData.h"

namespace Ostrel {

// Starts attribution with the "AF_SdkKey" key; an empty key leaves it alone.
// Lives on its own scene object, kept across scene loads, as the SDK's listener.
class AppsFlyerInit : public engine::Component, public ISDKInit, public sdk::IAppsFlyerConversionData {
public:
    // Makes the "AppsFlyerInit" object with this component.
    static AppsFlyerInit* Create();

    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
};

} // namespace Ostrel
