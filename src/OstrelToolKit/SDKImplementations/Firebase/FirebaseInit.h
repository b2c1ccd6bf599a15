#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"
#include "engine/Event.h"

namespace Ostrel {

// Firebase's app start for games that use it: nothing to wait for in this build,
// so IsInited stays false and OnInitComplete is never raised.
class FirebaseInit : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override { return engine::Task<>::CompletedTask(); }
    void DebugInitilize() override;

    static bool IsInited() { return _isInited; }
    static void SetInited(bool inited) { _isInited = inited; }
    static engine::Event<>& OnInitComplete();

private:
    inline static bool _isInited = false;
};

} // namespace Ostrel
