#pragma once
#include <string>
#include <vector>

namespace engine {

// A piece of a label's text: plain text, or an inline sprite of the label's
// sprite set ("<sprite=0>", "<sprite index=0>", "<sprite name="coin">").
struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;
    int spriteIndex = -1;
    std::string spriteName;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs. Style tags (<b>, <color=#fff>, <size=40>...) are
// dropped, <br> becomes a line break; anything else in angle brackets stays text.
std::vector<TextRun> ParseRichText(const std::string& text);
// The text without tags or sprites.
std::string StripRichText(const std::string& text);

} // namespace engine
