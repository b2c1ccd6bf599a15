#pragma once
#include "Scripts/Data/Enums/EnumRange.h"

// Stored in the saved game as its integer value.
enum class StoreCategoryType : int { Unknown = -1, Skin = 0, Hat = 1, Character = 2 };
template <> struct EnumRange<StoreCategoryType> {
    static constexpr StoreCategoryType First = StoreCategoryType::Unknown,
                                       Last = StoreCategoryType::Character;
};
