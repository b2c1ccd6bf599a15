/*
 * Gives a label's content as runs or plain text; with rich text off, tags stay literal and an
 * empty label has no runs.
 */
#include "engine/UI/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (!_richText)
        return _text.empty() ? std::vector<TextRun>{}
                             : std::vector<TextRun>{{TextRun::Kind::Text, _text, -1, {}}};
    return ParseRichText(_text);
}

std::string Text::GetParsedText() const {
    return _richText ? StripRichText(_text) : _text;
}

} // namespace engine
