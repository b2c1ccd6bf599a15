#pragma once
#include "OstrelToolKit/Runtime/Core/Infastructure/ISDKInit.h"

namespace Ostrel {

// DevToDev's start for games that use it: nothing to wait for in this build.
class DevToDevInit : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override { return engine::Task<>::CompletedTask(); }
    void DebugInitilize() override;
};

} // namespace Ostrel
