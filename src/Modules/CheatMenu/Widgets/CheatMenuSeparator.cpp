/*
 * Copies the record's text to the caption; the record itself is not kept.
 */
#include "Modules/CheatMenu/Widgets/CheatMenuSeparator.h"

#include "engine/UI/Text.h"

namespace CheatMenu {

void CheatMenuSeparator::Initialize(std::shared_ptr<IWidgetData> data) {
    auto separator = As<Data>(data);
    if (separator && text)
        text->SetText(separator->text);
}

} // namespace CheatMenu
