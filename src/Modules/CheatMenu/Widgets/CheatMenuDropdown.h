#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Modules/CheatMenu/Core/IWidgetData.h"
#include "Modules/CheatMenu/Utils/ListItem.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/Object.h"

namespace engine {
class Dropdown;
class Text;
} // namespace engine

namespace CheatMenu {

// A list of choices shown by their text form; choosing one hands its index to the cheat.
class CheatMenuDropdown : public Widget {
public:
    class Data : public IWidgetData {
    public:
        // Any sequence; its elements are copied into a new list.
        template <class Sequence>
        Data(std::function<void(int)> callback_, std::string textHeader_, const Sequence& list)
            : callback(std::move(callback_)), textHeader(std::move(textHeader_)) {
            for (const auto& element : list)
                listData.emplace_back(element);
        }
        Data(std::function<void(int)> callback_, std::string textHeader_,
             std::initializer_list<ListItem> list)
            : callback(std::move(callback_)), textHeader(std::move(textHeader_)), listData(list) {}
        std::function<void(int)> callback;
        std::string textHeader;
        std::vector<ListItem> listData;
    };

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Dropdown> dropdown;
    std::shared_ptr<Data> currentData;
    std::vector<std::string> listNameOptions;

    void Initialize(std::shared_ptr<IWidgetData> data) override;

    // Listening starts here, after Initialize, so filling the list calls nothing back.
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(int index);
};

} // namespace CheatMenu
