#pragma once
#include "Scripts/Data/Enums/EnumRange.h"

// Stored in the saved game as its integer value.
enum class TutorialType : int { Unknown = -1, Introduce = 0, Battle = 1 };
template <> struct EnumRange<TutorialType> {
    static constexpr TutorialType First = TutorialType::Unknown, Last = TutorialType::Battle;
};
