#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class ColorPicker;
class Text;
} // namespace engine

namespace CheatMenu {

// A colour picker whose apply button hands the picked colour to the cheat; reset
// goes back to the description's colour and hands that over.
class CheatMenuColorPicker : public Widget {
public:
    class Data : public IWidgetData {
    public:
        Data(std::function<void(engine::Color)> callback_, std::string text_, engine::Color defaultColor_)
            : callback(std::move(callback_)), text(std::move(text_)), defaultColor(defaultColor_) {}
        std::function<void(engine::Color)> callback;
        std::string text;
        engine::Color defaultColor;
    };

    engine::Ref<engine::ColorPicker> colorPicker;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> applyButton;
    std::shared_ptr<Data> currentData;

    void Initialize(std::shared_ptr<IWidgetData> data) override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnApply();
    void OnReset();
    void Send();
};

} // namespace CheatMenu
