/*
 * Reprices character items to tickets only, with the price taken from the item's index.
 */
#include "Scripts/MyServices/Store/CharacterOpenStrategyByTickets.h"

#include "Scripts/Configs/StoreCategoryConfig.h"

int CharacterOpenStrategyByTickets::TicketPrice(int index) const {
    const float price = TicketPriceCoef * static_cast<float>(index);
    // Adding 1 keeps index 0 from being free; index 3 gives 5.1, cut to 5, so 6.
    return static_cast<int>(price) + 1;
}

void CharacterOpenStrategyByTickets::SetLogic() {
    RepriceCharacters([this](AbstractStoreItemConfig& item, int index) {
        item.cost = 0;
        item.adsRequired = 0;
        item.ticketsRequired = true;
        item.ticketsCost = TicketPrice(index);
    });
}
