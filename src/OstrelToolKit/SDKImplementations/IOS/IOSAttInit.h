#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"

namespace Ostrel {

// The iPhone tracking-consent prompt for games that ask it: nothing to wait for here.
class IOSAttInit : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override { return engine::Task<>::CompletedTask(); }
    void DebugInitilize() override;
};

} // namespace Ostrel
