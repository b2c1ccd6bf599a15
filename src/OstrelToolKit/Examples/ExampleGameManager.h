#pragma once
#include "engine/Component.h"

namespace Ostrel {

// How a game starts the toolkit: one object in its first scene.
class ExampleGameManager : public engine::Component {
public:
    void Awake() override;
};

} // namespace Ostrel
