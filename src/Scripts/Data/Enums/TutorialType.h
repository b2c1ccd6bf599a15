#pragma once

// Stored in the saved game as its integer value.
enum class TutorialType : int { Unknown = -1, Introduce = 0, Battle = 1 };
