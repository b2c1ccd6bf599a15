/*
 * Finds or creates a currency's entry in a save, changes the amount there and pushes it to the
 * labels bound to that currency. A change runs from AddCurrency through the raised event into
 * UpdateCurrentTexts, which reads the amount back from the current saved game. Labels follow the
 * event and not the entry, so after a reset or a silent add they keep their text until the next
 * event or binding.
 */
#include "Scripts/MyServices/Currency/CurrencyService.h"

#include <algorithm>
#include <cmath>

#include "Modules/Utils/FloatToUiExtension.h"
#include "Scripts/Data/DataHolder.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "engine/Log.h"
#include "engine/UI/Text.h"

CurrencyService::CurrencyService(StaticDataService* staticDataService)
    : _staticDataService(staticDataService) {
    // Bound labels are refreshed before any other listener runs.
    _currencyAdded.Subscribe<&CurrencyService::UpdateCurrentTexts>(this);
}

// Searches the entries one by one and adds one at 0 when none matches. The result refers to the
// stored entry itself, so writing through it changes the save.
CurrencyEntity& CurrencyService::EntityOf(CurrencyID currencyID, DataHolder* customDataHolder) {
    DataHolder& holder = customDataHolder ? *customDataHolder : _staticDataService->DataHolder();
    auto& entities = holder.currencyData.currencyEntities;
    for (auto& entity : entities)
        if (entity.currencyID == currencyID)
            return entity;
    holder.currencyData.AddCurrency(currencyID, 0);
    // Relies on the call above having put the new entry at the end of this same container.
    return entities.back();
}

void CurrencyService::AddCurrency(CurrencyID currencyID, float amount, DataHolder* customDataHolder,
                                  bool invokeEvent) {
    CurrencyEntity& entity = EntityOf(currencyID, customDataHolder);
    // The sum is tested as well as the amount, because two finite floats can still overflow to
    // infinity.
    const float sum = entity.amount + amount;
    if (!std::isfinite(amount) || !std::isfinite(sum)) {
        // It would stick in the saved game for good, and no file can hold it.
        engine::Log::Warning("An amount that is not a finite number (or would make the currency one) "
                             "was not added to the currency");
    } else {
        // Adding -8 to 5 gives -3, which is stored as 0.
        entity.amount = std::max(sum, 0.0f);
    }
    if (invokeEvent)
        _currencyAdded.Raise(currencyID);
}

float CurrencyService::GetCurrencyAmount(CurrencyID currencyID) {
    return EntityOf(currencyID, nullptr).amount;
}

void CurrencyService::ResetCurrencyAmount(CurrencyID currencyID, DataHolder* customDataHolder) {
    EntityOf(currencyID, customDataHolder).amount = 0;
}

void CurrencyService::AddCurrencyText(CurrencyID currencyID, engine::Text* text) {
    currentCurrencyTexts[currencyID].emplace_back(text);
    UpdateCurrentTexts(currencyID);
}

void CurrencyService::RemoveCurrencyText(CurrencyID currencyID, engine::Text* text) {
    auto it = currentCurrencyTexts.find(currencyID);
    if (it == currentCurrencyTexts.end())
        return;
    auto& texts = it->second;
    // Drops one binding at most; a label bound twice needs two removals.
    auto found = std::find_if(texts.begin(), texts.end(),
                              [text](const engine::Ref<engine::Text>& bound) { return bound.get() == text; });
    if (found != texts.end())
        texts.erase(found);
}

int CurrencyService::BoundTextsCount(CurrencyID currencyID) const {
    auto it = currentCurrencyTexts.find(currencyID);
    if (it == currentCurrencyTexts.end())
        return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const engine::Ref<engine::Text>& text) { return bool(text); }));
}

void CurrencyService::UpdateCurrentTexts(CurrencyID currencyID) {
    auto it = currentCurrencyTexts.find(currencyID);
    if (it == currentCurrencyTexts.end())
        return;
    auto& texts = it->second;
    // Screens closed all at once never unbind their labels.
    std::erase_if(texts, [](const engine::Ref<engine::Text>& text) { return !text; });
    // Leaving here also avoids the read below, which would create a missing entry.
    if (texts.empty())
        return;
    std::string shown = ToUiFormat(GetCurrencyAmount(currencyID));
    for (auto& text : texts)
        text->SetText(shown);
}
