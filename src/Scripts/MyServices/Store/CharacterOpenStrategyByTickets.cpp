#include "Scripts/MyServices/Store/CharacterOpenStrategyByTickets.h"

#include "Scripts/Configs/StoreCategoryConfig.h"

int CharacterOpenStrategyByTickets::TicketPrice(int index) const {
    const float price = TicketPriceCoef * static_cast<float>(index);
    return static_cast<int>(price) + 1;
}

void CharacterOpenStrategyByTickets::SetLogic() {
    if (!_storeCategoryConfig)
        return;
    auto& items = _storeCategoryConfig->items;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!items[i])
            continue;
        items[i]->cost = 0;
        items[i]->adsRequired = 0;
        items[i]->ticketsRequired = true;
        items[i]->ticketsCost = TicketPrice(static_cast<int>(i));
    }
}
