#pragma once
#include "engine/Component.h"

// A tester's button: gives the next sport object for free.
class DebugBuySportObject : public engine::Component {
public:
    void BuyObject();
};
