/*
 * Pairs a button widget with its description. A Data record carries the label and the action,
 * Initialize attaches it, and the private click handler runs the action.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace CheatMenu {

// A labelled button that runs a cheat.
class CheatMenuButton : public Widget {
public:
    class Data : public IWidgetData {
    public:
        Data(std::function<void()> callback_, std::string text_)
            : callback(std::move(callback_)), text(std::move(text_)) {}
        // May be empty; a click then does nothing.
        std::function<void()> callback;
        std::string text;
    };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    // Shared ownership keeps the callback alive for as long as the widget may be clicked.
    std::shared_ptr<Data> currentData;

    void Initialize(std::shared_ptr<IWidgetData> data) override;

    // Subscribes the click handler; OnDestroy must remove the same one.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

} // namespace CheatMenu
