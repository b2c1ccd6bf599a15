#pragma once
#include <string>
#include <vector>

#include "engine/UI/Graphic.h"
#include "engine/UI/RichText.h"

namespace engine {

// A text label. With rich text on, tags style it and "<sprite=N>" puts sprite N
// of its sprite set inline.
class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool richText() const { return _richText; }
    void SetRichText(bool on) { _richText = on; }
    const std::string& spriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(std::string name) { _spriteAsset = std::move(name); }

    // What shows: runs of text and sprites.
    std::vector<TextRun> Runs() const;
    // The text as shown, without tags or sprites.
    std::string GetParsedText() const;

private:
    std::string _text;
    float _fontSize = 36;
    bool _richText = true;
    std::string _spriteAsset;
};

} // namespace engine
