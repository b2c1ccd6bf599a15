#pragma once
#include <string>

namespace engine {

// The device's number culture: only the separators matter to the game's texts.
struct CultureInfo {
    std::string name = "";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const CultureInfo& Invariant();
    static const CultureInfo& Current();
    static void SetCurrent(const CultureInfo& culture);
    // A few common cultures by name ("en-US", "de-DE", "fr-FR", "ru-RU"); others are invariant.
    static CultureInfo FromName(const std::string& name);
};

} // namespace engine
