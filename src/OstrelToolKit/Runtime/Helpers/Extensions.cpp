/*
 * Changes letter case for ASCII A to Z only, by arithmetic and not by locale, so other bytes,
 * UTF-8 sequences included, pass through unchanged.
 */
#include "OstrelToolKit/Runtime/Helpers/Extensions.h"

namespace Ostrel {

std::string Extensions::ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Extensions::FormatToLowerWithUnderscore(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            // The check looks at the source text: "AdID" gives "ad_i_d", while "Ad_Id" gives
            // "ad_id" without a doubled underscore.
            if (i > 0 && text[i - 1] != '_')
                result.push_back('_');
            result.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            result.push_back(c);
        }
    }
    return result;
}

} // namespace Ostrel
