#pragma once
#include "engine/Component.h"

namespace Ostrel {

// The toolkit's loading screen; it survives scene loads.
class LoadingScreen : public engine::Component {
public:
    // Derived screens run this first, then their own step.
    void Awake() override;
    virtual void Show() {}
    virtual void Hide() {}
};

} // namespace Ostrel
