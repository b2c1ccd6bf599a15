#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "OstrelToolKit/Runtime/Core/Analytics/DesignEventBasic.h"

namespace Ostrel {

// The balance of every currency; its parameters stay empty.
class CurrentBalanceEvent : public DesignEventBasic {
public:
    CurrentBalanceEvent() { EventName = "CurrentBalance"; }
    CurrentBalanceEvent& SetValues(std::map<std::string, std::string> values) {
        ValuesOfCurrency = std::move(values);
        return *this;
    }
    std::map<std::string, std::string> ValuesOfCurrency;
};

// A level-up with the balance at that moment; its parameters stay empty.
class LevelUpEvent : public DesignEventBasic {
public:
    LevelUpEvent() { EventName = "LevelUp"; }
    LevelUpEvent& SetValues(std::int32_t level, std::map<std::string, std::string> values) {
        Level = level;
        Balance = std::move(values);
        return *this;
    }
    std::map<std::string, std::string> Balance;
    std::int32_t Level = 0;
};

} // namespace Ostrel
