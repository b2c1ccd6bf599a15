#pragma once
#include "engine/Component.h"

// Marks the root of a sport-object template; copies of it are put in the hands.
class PlayerSportObject : public engine::Component {};
