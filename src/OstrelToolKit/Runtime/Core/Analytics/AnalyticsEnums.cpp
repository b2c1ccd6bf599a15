/*
 * Turns the analytics enums into the text used in events, by taking the enum's number as an index
 * into a list of names.
 */
#include "OstrelToolKit/Runtime/Core/Analytics/AnalyticsEnums.h"

namespace Ostrel {
namespace {
template <class E> std::string Named(E value, std::initializer_list<const char*> names) {
    // A number outside the list comes back as digits, so a LevelResult of 7 gives "7". The
    // negative case is tested before the cast to an unsigned size.
    auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
        return *(names.begin() + index);
    return std::to_string(index);
}
} // namespace

std::string ToString(DesignEventEnums::LevelResult value) {
    // The names must stand in the order of the enum's numbers.
    return Named(value, {"Win", "Lose", "GameClosed", "Leave"});
}
std::string ToString(CurrencyType value) {
    return Named(value, {"None", "Soft", "Hard"});
}
std::string ToString(CurrencyTransactionType value) {
    return Named(value, {"Income", "Outcome"});
}
std::string ToString(CurrencyAccrualType value) {
    return Named(value, {"Earned", "Bought"});
}

} // namespace Ostrel
