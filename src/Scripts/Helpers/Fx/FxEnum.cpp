/*
 * Maps effect values to the text keys under which FXManager pools copies and rotations.
 */
#include "Scripts/Helpers/Fx/FxEnum.h"

std::string FxEnumName(FxEnum fx) {
    switch (fx) {
    case FxEnum::PSRed:
        return "PSRed";
    case FxEnum::PSGreen:
        return "PSGreen";
    case FxEnum::PSBlue:
        return "PSBlue";
    }
    return std::to_string(static_cast<int>(fx));
}
