#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"

namespace Ostrel {

// The Quorvel wrapper's start for games that use it: nothing to wait for here.
class QuorvelInit : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override { return engine::Task<>::CompletedTask(); }
    void DebugInitilize() override;
};

} // namespace Ostrel
