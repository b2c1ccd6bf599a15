#pragma once

// The role of a sport-object card by its place in the list.
enum class SportObjectType : int { Active = 0, AvailableToPurchase = 1, Next = 2 };
