/*
 * Splits label text in one pass from left to right, copying what lies between tags and deciding
 * for each bracketed piece whether it becomes a sprite, a line break, nothing or literal text.
 * AppendText joins neighbouring text, so the result has no empty text runs and no two text runs in
 * a row. Tags are not matched in pairs.
 */
#include "engine/UI/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
const char* const kStyleTags[] = {"b",         "i",      "u",           "s",     "color",     "size",
                                  "alpha",     "mark",   "sup",         "sub",   "font",      "material",
                                  "voffset",   "cspace", "line-height", "align", "smallcaps", "lowercase",
                                  "uppercase", "nobr",   "indent"};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Strips only a matching pair; a lone or mismatched quote stays in the value.
std::string Unquote(std::string s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Digits only, so a sign or a space fails; on failure `out` keeps its value.
bool ParseIndex(const std::string& s, int& out) {
    std::string v = Unquote(s);
    if (v.empty() || !std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    out = std::stoi(v);
    return true;
}

// Reads a sprite tag body such as "sprite=0" or "sprite name=\"coin\"".
bool ParseSprite(const std::string& body, TextRun& run) {
    std::string lower = Lower(body);
    if (lower.rfind("sprite", 0) != 0)
        return false;
    // Cut from the original body, not the lowered copy, so sprite names keep their case.
    std::string rest = body.substr(6);
    // Set before the body is fully checked; the run is meaningful only when the function returns
    // true.
    run.kind = TextRun::Kind::Sprite;
    if (rest.empty() || (rest[0] != '=' && rest[0] != ' '))
        return false;
    if (rest[0] == '=')
        return ParseIndex(rest.substr(1), run.spriteIndex);
    std::size_t pos = 0;
    bool any = false;
    // Reads key=value pairs. For "sprite name='gold coin' index=2" the first pass sets the name,
    // the second the index, and both stay in the run. Unknown keys are skipped; one usable key is
    // enough.
    while (pos < rest.size()) {
        while (pos < rest.size() && rest[pos] == ' ')
            ++pos;
        std::size_t eq = rest.find('=', pos);
        if (eq == std::string::npos)
            break;
        std::string key = Lower(rest.substr(pos, eq - pos));
        std::size_t end = eq + 1;
        // A quoted value may hold spaces. Without a closing quote it runs to the end of the body.
        if (end < rest.size() && (rest[end] == '"' || rest[end] == '\'')) {
            std::size_t close = rest.find(rest[end], end + 1);
            end = close == std::string::npos ? rest.size() : close + 1;
        } else {
            end = std::min(rest.find(' ', end), rest.size());
        }
        std::string value = rest.substr(eq + 1, end - eq - 1);
        if (key == "index")
            any = ParseIndex(value, run.spriteIndex) || any;
        else if (key == "name") {
            run.spriteName = Unquote(value);
            any = true;
        }
        pos = end;
    }
    return any;
}

// Looks at the name alone: "/color" and "color=#fff" both come down to "color", and the tag's
// value is not checked.
bool IsStyleTag(const std::string& body) {
    std::string name = Lower(body);
    if (!name.empty() && name[0] == '/')
        name = name.substr(1);
    name = name.substr(0, name.find_first_of("= "));
    return std::find(std::begin(kStyleTags), std::end(kStyleTags), name) != std::end(kStyleTags);
}

void AppendText(std::vector<TextRun>& runs, const std::string& text) {
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().kind == TextRun::Kind::Text)
        runs.back().text += text;
    else
        runs.push_back({TextRun::Kind::Text, text, -1, {}});
}
} // namespace

std::vector<TextRun> ParseRichText(const std::string& text) {
    std::vector<TextRun> runs;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('<', pos);
        if (open == std::string::npos) {
            AppendText(runs, text.substr(pos));
            break;
        }
        AppendText(runs, text.substr(pos, open - pos));
        // The first '>' ends the tag even if another '<' comes before it: in "a < b <b>c" the
        // piece "< b <b>" is taken whole, matches no tag and stays text.
        std::size_t close = text.find('>', open + 1);
        if (close == std::string::npos) {
            AppendText(runs, text.substr(open));
            break;
        }
        std::string body = text.substr(open + 1, close - open - 1);
        TextRun sprite;
        if (ParseSprite(body, sprite))
            runs.push_back(sprite);
        else if (Lower(body) == "br")
            AppendText(runs, "\n");
        else if (!IsStyleTag(body))
            AppendText(runs, text.substr(open, close - open + 1));
        pos = close + 1;
    }
    return runs;
}

// Sprites leave no gap: "a<sprite=0>b" gives "ab".
std::string StripRichText(const std::string& text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text))
        if (run.kind == TextRun::Kind::Text)
            out += run.text;
    return out;
}

} // namespace engine
