/*
 * Appends a wallet entry with ticketPart 0, without looking for an existing one of that currency.
 */
#include "Scripts/Data/CurrencyData.h"

void CurrencyData::AddCurrency(CurrencyID currencyID, float amount) {
    currencyEntities.push_back(CurrencyEntity{currencyID, amount, 0});
}
