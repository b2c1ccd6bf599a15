/*
 * Supplies number separators by culture name and holds one process-wide current culture, which
 * starts as the invariant one.
 */
#include "engine/Culture.h"

namespace engine {
namespace {
CultureInfo& CurrentCulture() {
    static CultureInfo current = CultureInfo::Invariant();
    return current;
}
} // namespace

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant{"", ".", ","};
    return invariant;
}

// Refers to the shared value, so a kept reference shows later SetCurrent calls.
const CultureInfo& CultureInfo::Current() {
    return CurrentCulture();
}

void CultureInfo::SetCurrent(const CultureInfo& culture) {
    CurrentCulture() = culture;
}

CultureInfo CultureInfo::FromName(const std::string& name) {
    if (name == "de-DE" || name == "es-ES" || name == "it-IT" || name == "pt-BR" || name == "tr-TR")
        return {name, ",", "."};
    if (name == "fr-FR" || name == "ru-RU")
        return {name, ",", "\u00a0"};
    if (name == "en-US" || name == "en-GB")
        return {name, ".", ","};
    // The requested name is not kept: the result carries the invariant culture's own name.
    return Invariant();
}

} // namespace engine
