/*
 * Registers the money text with the currency service and takes it off again on destruction.
 * _boundMoneyText remembers which text was registered, so the right one is removed even if
 * moneyText has changed since.
 */
#include "Scripts/UI/Misc/TopBalancePanel.h"

#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "engine/UI/Text.h"

void TopBalancePanel::Init(bool manualUpdateCurrency_) {
    manualUpdateCurrency = manualUpdateCurrency_;
    // A text that is already bound also ends here, so a repeated Init doesn't register twice.
    if (manualUpdateCurrency || _boundMoneyText || !moneyText)
        return;
    currencyService = AllServices::Container().Single<CurrencyService>();
    if (!currencyService)
        return;
    currencyService->AddCurrencyText(CurrencyID::Money, moneyText.get());
    _boundMoneyText = moneyText;
}

void TopBalancePanel::OnDestroy() {
    if (currencyService && _boundMoneyText)
        currencyService->RemoveCurrencyText(CurrencyID::Money, _boundMoneyText.get());
    _boundMoneyText.reset();
}
