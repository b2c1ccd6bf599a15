/*
 * Names a record by its dynamic type, so derived records need no override.
 */
#include "Modules/CheatMenu/Core/IWidgetData.h"

#include <typeinfo>

#include "Modules/CheatMenu/Utils/TypeName.h"

namespace CheatMenu {

std::string IWidgetData::ToString() const {
    return TypeName(typeid(*this));
}

} // namespace CheatMenu
