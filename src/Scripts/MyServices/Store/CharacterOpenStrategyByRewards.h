#pragma once
#include "Scripts/MyServices/Store/CharacterOpenStrategy.h"

// Characters open after three watched adverts.
class CharacterOpenStrategyByRewards : public CharacterOpenStrategy {
public:
    using CharacterOpenStrategy::CharacterOpenStrategy;

    static constexpr int AdsRequired = 3;

    void SetLogic() override;
};
