#pragma once

// Authored in the configuration assets as its integer value.
enum class RewardType : int { Unknown = -1, Money = 0, Tickets = 1 };
