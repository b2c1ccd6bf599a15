#include "Scripts/Helpers/UIHelper.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

void UIHelper::SetupTextRectSize(engine::Text* text) {
    auto* rect = dynamic_cast<engine::RectTransform*>(text->transform());
    if (!rect)
        return;
    float width = text->fontSize() * 0.5f * static_cast<float>(text->text().size());
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}
