/*
 * Holds the enums and plain records that describe a currency change for analytics. A caller fills
 * CurrencyAnalyticsData, may attach where the currency came from, and passes it to
 * AnalyticsManager, which turns the fields into event text.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Ostrel {

// An enum value's text in an event is its member name.
struct DesignEventEnums {
    // The numbers run from 0 without gaps because ToString uses them as list positions; the enums
    // below keep the same rule.
    enum class LevelResult : std::int32_t { Win = 0, Lose = 1, GameClosed = 2, Leave = 3 };
};

enum class CurrencyType : std::int32_t { None = 0, Soft = 1, Hard = 2 };
enum class CurrencyTransactionType : std::int32_t { Income = 0, Outcome = 1 };
enum class CurrencyAccrualType : std::int32_t { Earned = 0, Bought = 1 };

std::string ToString(DesignEventEnums::LevelResult value);
std::string ToString(CurrencyType value);
std::string ToString(CurrencyTransactionType value);
std::string ToString(CurrencyAccrualType value);

// Details of how currency was gained. An empty optional means that no text was given, which is
// distinct from an empty string.
struct CurrencyAccrualData {
    CurrencyAccrualData(std::optional<std::string> name, std::int32_t amount,
                        std::optional<std::string> source, CurrencyAccrualType accrualType)
        : Name(std::move(name)), Amount(amount), Source(std::move(source)), AccrualType(accrualType) {}
    std::optional<std::string> Name;
    std::int32_t Amount = 0;
    std::optional<std::string> Source;
    CurrencyAccrualType AccrualType = CurrencyAccrualType::Earned;
};

struct CurrencyAnalyticsData {
    CurrencyAnalyticsData(std::optional<std::string> place, std::optional<std::string> currencyName,
                          std::int32_t currencyChangeValue, std::int32_t currencyInitialAmount,
                          CurrencyTransactionType transactionType)
        : Place(std::move(place)), CurrencyName(std::move(currencyName)),
          CurrencyChangeValue(currencyChangeValue), CurrencyInitialAmount(currencyInitialAmount),
          TransactionType(transactionType) {}
    // Attaches the details, replacing earlier ones, and returns the same object so the call can be
    // chained.
    CurrencyAnalyticsData& ForCurrencyAccrual(Ostrel::CurrencyAccrualData currencyAccrualData) {
        CurrencyAccrualData = std::move(currencyAccrualData);
        return *this;
    }

    std::optional<std::string> Place;
    std::optional<std::string> CurrencyName;
    std::int32_t CurrencyChangeValue = 0;
    std::int32_t CurrencyInitialAmount = 0;
    CurrencyTransactionType TransactionType = CurrencyTransactionType::Income;
    // Stays empty unless ForCurrencyAccrual is called, and the accrual values are then left out of
    // the event. The member hides the type of the same name inside this struct, hence the Ostrel::
    // qualifier.
    std::optional<Ostrel::CurrencyAccrualData> CurrencyAccrualData;
};

} // namespace Ostrel
