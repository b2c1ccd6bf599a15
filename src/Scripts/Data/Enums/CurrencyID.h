#pragma once
#include "Scripts/Data/Enums/EnumRange.h"

// Stored in the saved game as its integer value.
enum class CurrencyID : int { Unknown = -1, Money = 0, Mass = 1, Tickets = 2, GrabTicketProgress = 3 };
template <> struct EnumRange<CurrencyID> {
    static constexpr CurrencyID First = CurrencyID::Unknown, Last = CurrencyID::GrabTicketProgress;
};
