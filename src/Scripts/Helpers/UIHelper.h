#pragma once

namespace engine {
class Text;
}

class UIHelper {
public:
    // Width = font size x 0.5 x number of characters; the height is kept.
    static void SetupTextRectSize(engine::Text* text);
};
