#pragma once
#include <string>

// The playable characters; each member's name is also a preference key.
enum class Character : int { Plomvart = 0, Tessoran = 1, Dorvillo = 2, Dog = 3, Zefrak = 4, Morkest = 5 };

// The member's name ("Plomvart"); the number as text for a value outside the list.
std::string ToString(Character character);
