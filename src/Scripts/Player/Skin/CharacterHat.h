#pragma once
#include "Scripts/Data/Enums/CharacterHatName.h"
#include "engine/Component.h"

// One hat object of a body.
class CharacterHat : public engine::Component {
public:
    ::CharacterHatName CharacterHatName = ::CharacterHatName::Empty;

    void SetAsActive();
    void SetAsInactvie();
};
