#pragma once
#include <deque>

#include "Scripts/Data/Enums/CurrencyID.h"
#include "Scripts/Data/SavedRecordJson.h"

struct CurrencyEntity {
    CurrencyID currencyID = CurrencyID::Unknown;
    float amount = 0;
    float ticketPart = 0;
};
DEFINE_SAVED_RECORD(CurrencyEntity, currencyID, amount, ticketPart)

// The wallet. A deque, so appending keeps references to earlier entries valid.
struct CurrencyData {
    std::deque<CurrencyEntity> currencyEntities;

    void AddCurrency(CurrencyID currencyID, float amount);
};
DEFINE_SAVED_RECORD(CurrencyData, currencyEntities)
