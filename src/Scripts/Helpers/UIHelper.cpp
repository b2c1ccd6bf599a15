/*
 * Sets a label's width from its character count without measuring glyphs: at font size 20, six
 * characters give 20 x 0.5 x 6 = 60. A transform that is not a RectTransform is left alone.
 */
#include "Scripts/Helpers/UIHelper.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

void UIHelper::SetupTextRectSize(engine::Text* text) {
    auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
    if (!rect)
        return;
    // Characters, not bytes: continuation bytes of UTF-8 do not count.
    int characters = 0;
    for (unsigned char c : text->text())
        if ((c & 0xC0) != 0x80)
            ++characters;
    float width = text->fontSize() * 0.5f * static_cast<float>(characters);
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}
