/*
 * Gives 0 for every id, which the typed lookups turn into 0.0f, "0" or false.
 */
#include "OstrelToolKit/SDKImplementations/Firebase/FBValues.h"

namespace Ostrel {

std::int32_t FBIntValue::GetIntValue(const std::string&) const {
    return 0;
}

} // namespace Ostrel
