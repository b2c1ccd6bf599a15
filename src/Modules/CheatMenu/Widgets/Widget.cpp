/*
 * Logs a description that a widget could not take, with the widget's runtime type; a null
 * description is written as empty text.
 */
#include "Modules/CheatMenu/Widgets/Widget.h"

#include "Modules/CheatMenu/Utils/CheatMenuLog.h"
#include "Modules/CheatMenu/Utils/TypeName.h"
#include "engine/NumberFormat.h"

namespace CheatMenu {

void Widget::WarnWrongData(const IWidgetData* data) const {
    CheatMenuLog::Warning(engine::Format("{0} cannot show data={1}", TypeName(typeid(*this)),
                                         data ? data->ToString() : std::string()));
}

} // namespace CheatMenu
