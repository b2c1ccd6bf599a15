#pragma once
#include "engine/Component.h"

// Marks the object that shows the player's ticket progress.
class TicketCounter : public engine::Component {};
