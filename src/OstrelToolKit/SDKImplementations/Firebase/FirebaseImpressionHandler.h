#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"

namespace Ostrel {

// Advert-impression analytics for games with Firebase: waits for nothing, subscribes nothing.
class FirebaseImpressionHandler : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
    void Subscribe() {}

private:
    // Waits for Firebase's start; there is nothing to do then.
    static void OnFirebaseInitComplete() {}
};

} // namespace Ostrel
