#pragma once
#include <optional>
#include <string>

// How the game reads the texts of its remote switches. Culture-invariant.
class SwitchText {
public:
    // A plain decimal integer: optional blanks around, an optional sign, digits, within
    // 32 bits. Anything else gives none.
    static std::optional<int> TryParseInt(const std::string& text);
    // "1" anywhere in the text.
    static bool ContainsOne(const std::string& text);
    // False only for an integer other than 1; a text that is no integer counts as on.
    static bool IsOnUnlessOtherInteger(const std::string& text);
    static std::string FromBool(bool value) { return value ? "1" : "0"; }
};
