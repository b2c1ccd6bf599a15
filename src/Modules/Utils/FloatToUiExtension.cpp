/*
 * Shortens an amount by dividing it by a thousand up to four times and choosing the suffix by the
 * number of divisions.
 */
#include "Modules/Utils/FloatToUiExtension.h"

#include <cmath>

#include "engine/NumberFormat.h"

std::string ToUiFormat(float value) {
    if (!std::isfinite(value))
        return engine::FormatNumber(value, "F0");
    if (value < 1000.0f)
        return engine::Format(value > 0.0f && value < 1.0f ? "{0:F1}" : "{0:F0}", value);
    static const char* const suffixes[] = {"K", "M", "B", "T"};
    int divisions = 0;
    while (value >= 1000.0f && divisions < 4) {
        value /= 1000.0f;
        ++divisions;
    }
    // Values below 1000 have already returned, so divisions is at least 1; 1500 becomes 1.5 with
    // index 0.
    return engine::Format("{0:0.##}{1}", value, suffixes[divisions - 1]);
}
