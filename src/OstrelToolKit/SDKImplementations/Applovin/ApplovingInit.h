#pragma once
#include <string>

#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"

namespace Ostrel {

// Start-up of the AppLovin mediation for games that use it. This build never
// calls the SDK, so nothing sets IsInitialized and the start waits for good.
class ApplovingInit : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
    // The consent screen's answer: the player accepted.
    void AfterConsentCallback();

    static bool IsInitialized() { return _isInitialized; }
    static void SetInitialized(bool initialized) { _isInitialized = initialized; }

private:
    inline static bool _isInitialized = false;
    const std::string _consentKey = "AcceptedConcent";
};

} // namespace Ostrel
