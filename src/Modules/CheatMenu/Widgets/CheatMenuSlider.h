#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/Object.h"

namespace engine {
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace CheatMenu {

// A value between two ends with its labels; the toggle switches to whole numbers.
class CheatMenuSlider : public Widget {
public:
    class Data : public IWidgetData {
    public:
        Data(std::function<void(float)> callback_, std::string textHeader_, float minValue_, float maxValue_,
             float currentValue_)
            : callback(std::move(callback_)), textHeader(std::move(textHeader_)), minValue(minValue_),
              maxValue(maxValue_), currentValue(currentValue_) {}
        std::function<void(float)> callback;
        std::string textHeader;
        float minValue;
        float maxValue;
        float currentValue;
    };

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> minValueText;
    engine::Ref<engine::Text> maxValueText;
    engine::Ref<engine::Text> currentValueText;
    std::shared_ptr<Data> currentData;

    void Initialize(std::shared_ptr<IWidgetData> data) override;

    // Listening starts here, after Initialize, so the starting values call nothing back.
    void Start() override;
    void OnDestroy() override;

private:
    void OnSliderValueChanged(float value);
    void OnToggleValueChanged(bool wholeNumbers);
};

} // namespace CheatMenu
