#pragma once
#include <optional>

#include "engine/Json.h"

namespace Ostrel {

// Pondak's downloaded configuration; this build never downloads one.
class PondakConfigHelper {
public:
    static void UpdateConfig() {}
    // Absent until a download stores one.
    static const std::optional<engine::Json>& GetJsonObject() { return _jObject; }

private:
    inline static std::optional<engine::Json> _jObject;
};

} // namespace Ostrel
