#pragma once
#include "engine/Component.h"

// A tester's placeholder object; it does nothing.
class CrashlyticsTester : public engine::Component {};
