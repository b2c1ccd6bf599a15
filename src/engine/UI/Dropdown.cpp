/*
 * Keeps the chosen index inside the option list and opens or closes that list. Clicks toggle it,
 * and Choose closes it and passes the index through SetValue, which alone tells the listeners.
 */
#include "engine/UI/Dropdown.h"

#include <algorithm>

namespace engine {

int Dropdown::Clamp(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three options, 5 becomes 2.
    if (_options.empty())
        return 0;
    return std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        _options.push_back({t, {}});
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
}

void Dropdown::SetValue(int index) {
    int v = Clamp(index);
    if (v == _value)
        return;
    _value = v;
    onValueChanged.Invoke(v);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Clamp(index);
}

std::string Dropdown::captionText() const {
    if (_value < 0 || _value >= static_cast<int>(_options.size()))
        return {};
    return _options[static_cast<std::size_t>(_value)].text;
}

void Dropdown::Show() {
    if (IsInteractable())
        _expanded = true;
}

void Dropdown::Choose(int index) {
    if (!_expanded || !IsInteractable())
        return;
    // Closed before the listeners run, so they see a closed list and may open it again.
    _expanded = false;
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (_expanded)
        Hide();
    else
        Show();
}

} // namespace engine
