/*
 * Describes a text entry and its widget. The Data record holds the header, the kind of content and
 * the callback; Initialize applies the first two, and the callback waits for the apply button.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/Object.h"
#include "engine/UI/InputField.h"

namespace engine {
// Names are enough for types used only through Ref. InputField needs its full header because Data
// uses its nested ContentType.
class Button;
class Text;
} // namespace engine

namespace CheatMenu {

// A text entry with a header; the apply button hands the entered text to the cheat.
class CheatMenuInputField : public Widget {
public:
    class Data : public IWidgetData {
    public:
        Data(std::function<void(const std::string&)> callback_, std::string text_,
             engine::InputField::ContentType contentType_ = engine::InputField::ContentType::Standard)
            : callback(std::move(callback_)), text(std::move(text_)), contentType(contentType_) {}
        // May be empty; applying then does nothing.
        std::function<void(const std::string&)> callback;
        std::string text;
        engine::InputField::ContentType contentType;
    };

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> applyButton;
    engine::Ref<engine::Text> headerText;
    // Kept after Initialize because the apply handler needs its callback.
    std::shared_ptr<Data> currentData;

    void Initialize(std::shared_ptr<IWidgetData> data) override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnApply();
};

} // namespace CheatMenu
