/*
 * Turns a Character into the text from which SkinObject builds its preference keys, so changing a
 * returned name would orphan choices already saved under it.
 */
#include "Scripts/Player/Skin/Character.h"

std::string ToString(Character character) {
    switch (character) {
    case Character::Plomvart:
        return "Plomvart";
    case Character::Tessoran:
        return "Tessoran";
    case Character::Dorvillo:
        return "Dorvillo";
    case Character::Dog:
        return "Dog";
    case Character::Zefrak:
        return "Zefrak";
    case Character::Morkest:
        return "Morkest";
    }
    return std::to_string(static_cast<int>(character));
}
