#pragma once
#include <memory>
#include <string>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "engine/Component.h"

namespace CheatMenu {

// Base of every widget of the panel: shows one description and calls back through it.
class Widget : public engine::Component {
public:
    virtual void Initialize(std::shared_ptr<IWidgetData> data) = 0;

protected:
    // The description as this widget's own kind; null (with a warning) for any other.
    template <class TData> std::shared_ptr<TData> As(const std::shared_ptr<IWidgetData>& data) const {
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed)
            WarnWrongData(data.get());
        return typed;
    }

private:
    void WarnWrongData(const IWidgetData* data) const;
};

} // namespace CheatMenu
