#pragma once
#include <string>
#include <vector>

#include "engine/UI/PointerEventData.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// A list of options with one chosen. A click opens or closes the list (the front
// end draws it); choosing an option closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);

    int value() const { return _value; }
    // Clamped into the options; tells the listeners when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // The chosen option's text, or empty.
    std::string captionText() const;

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide() { _expanded = false; }
    // What a tap on an open list's entry does.
    void Choose(int index);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    int Clamp(int index) const;
    std::vector<OptionData> _options;
    int _value = 0;
    bool _expanded = false;
};

} // namespace engine
