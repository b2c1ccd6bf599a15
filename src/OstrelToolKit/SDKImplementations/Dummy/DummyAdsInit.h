#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"

namespace Ostrel {

// The live advert adapter needs no start.
class DummyAdsInit : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override { return engine::Task<>::CompletedTask(); }
    void DebugInitilize() override {}
};

} // namespace Ostrel
