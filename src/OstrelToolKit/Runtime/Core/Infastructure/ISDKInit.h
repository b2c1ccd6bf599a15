#pragma once
#include "engine/Task.h"

namespace Ostrel {

// Starts one outside SDK; the next one starts when its task has completed.
class ISDKInit {
public:
    virtual ~ISDKInit() = default;
    virtual engine::Task<> InitializeAsync() = 0;
    virtual void DebugInitilize() = 0;
};

} // namespace Ostrel
