/*
 * Describes a caption and its widget. With no callback there is nothing to listen for, so
 * Initialize is the only step.
 */
#pragma once
#include <memory>
#include <string>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/Object.h"

namespace engine {
class Text;
} // namespace engine

namespace CheatMenu {

// A caption between groups of cheats.
class CheatMenuSeparator : public Widget {
public:
    class Data : public IWidgetData {
    public:
        // Explicit, so a plain string never turns into a record by itself.
        explicit Data(std::string text_) : text(std::move(text_)) {}
        std::string text;
    };

    engine::Ref<engine::Text> text;

    void Initialize(std::shared_ptr<IWidgetData> data) override;
};

} // namespace CheatMenu
