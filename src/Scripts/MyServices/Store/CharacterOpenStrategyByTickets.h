#pragma once
#include "Scripts/MyServices/Store/CharacterOpenStrategy.h"

// Characters are bought with tickets; the price grows with the item's place.
class CharacterOpenStrategyByTickets : public CharacterOpenStrategy {
public:
    using CharacterOpenStrategy::CharacterOpenStrategy;

    float TicketPriceCoef = 1.7f;
    // The ticket price of the item at `index`, computed in single precision and truncated.
    int TicketPrice(int index) const;

    void SetLogic() override;
};
