#pragma once

// Stored in the saved game as its integer value.
enum class StoreCategoryType : int { Unknown = -1, Skin = 0, Hat = 1, Character = 2 };
