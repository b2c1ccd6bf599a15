#pragma once
#include "OstrelToolKit/SDKImplementations/Placeholders/DefaultValueGetter.h"

namespace Ostrel {

// Pondak's remote values for games that use it: always the caller's default.
class PondakBoolValue : public DefaultValueGetter {};
class PondakFloatValue : public DefaultValueGetter {};
class PondakIntValue : public DefaultValueGetter {};
class PondakStringValue : public DefaultValueGetter {};

} // namespace Ostrel
