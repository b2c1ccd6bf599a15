#pragma once
#include <optional>
#include <string>

#include "engine/Culture.h"

// The number a label shows: a refresh with the same number in the same culture
// need not format it again (labels are refreshed on every step of a height tween).
class ShownNumber {
public:
    // Whether `value` differs from what is shown; it counts as shown from here.
    bool Changes(float value) {
        const std::string& separator = engine::CultureInfo::Current().decimalSeparator;
        if (_shown && *_shown == value && _separator == separator)
            return false;
        _shown = value;
        _separator = separator;
        return true;
    }

private:
    std::optional<float> _shown;
    std::string _separator;
};
