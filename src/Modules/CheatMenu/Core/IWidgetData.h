#pragma once
#include <string>

namespace CheatMenu {

// Marks a widget description. Its text form names it in warnings.
class IWidgetData {
public:
    virtual ~IWidgetData() = default;
    // The record's type name unless a record says more.
    virtual std::string ToString() const;
};

} // namespace CheatMenu
