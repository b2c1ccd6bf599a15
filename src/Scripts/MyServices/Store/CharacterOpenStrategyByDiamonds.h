#pragma once
#include "Scripts/MyServices/Store/CharacterOpenStrategy.h"

// Characters are bought with money at their authored price.
class CharacterOpenStrategyByDiamonds : public CharacterOpenStrategy {
public:
    using CharacterOpenStrategy::CharacterOpenStrategy;

    void SetLogic() override;
};
