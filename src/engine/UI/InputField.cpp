/*
 * Holds the edited text and the focus that gates typing. Type and Backspace build a new string and
 * hand it to SetText, which tells the listeners once per edit and only if the text changed.
 */
#include "engine/UI/InputField.h"

#include <cctype>

namespace engine {

void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (IsInteractable())
        _focused = true;
}

bool InputField::Accepts(ContentType type, const std::string& text, std::size_t position, char c) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (type) {
    case ContentType::IntegerNumber:
        // Type always passes the end of the text as the position, so a typed minus gets in only
        // while the field is empty.
        return std::isdigit(u) || (c == '-' && position == 0 && text.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return std::isdigit(u) || (c == '-' && position == 0 && text.find('-') == std::string::npos) ||
               (c == '.' && text.find('.') == std::string::npos);
    case ContentType::Pin:
        return std::isdigit(u);
    case ContentType::Alphanumeric:
        return std::isalnum(u);
    case ContentType::Name:
        return std::isalpha(u) || c == ' ' || c == '-' || c == '\'';
    case ContentType::EmailAddress:
        return std::isalnum(u) || c == '.' || c == '_' || c == '-' || c == '+' ||
               (c == '@' && text.find('@') == std::string::npos);
    default:
        // Bytes from 0x80 up pass, which lets UTF-8 text in one byte at a time.
        return u >= 0x20 && u != 0x7f; // printable; control characters never go in
    }
}

void InputField::Type(const std::string& characters) {
    if (!_focused || !IsInteractable())
        return;
    std::string next = _text;
    for (char c : characters) {
        if (_characterLimit > 0 && static_cast<int>(next.size()) >= _characterLimit)
            break;
        // Checked against the text built so far: "1.2.3" typed into an empty decimal field becomes
        // "1.23".
        if (Accepts(_contentType, next, next.size(), c))
            next += c;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (!_focused || _text.empty())
        return;
    std::string next = _text;
    // Drop a whole UTF-8 character.
    std::size_t i = next.size() - 1;
    // Continuation bytes look like 10xxxxxx. For "é" (C3 A9) the loop steps back from A9 to C3,
    // and both are erased.
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80)
        --i;
    next.erase(i);
    SetText(std::move(next));
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before the listeners run, so a listener that deactivates the field again does not
    // fire onEndEdit twice.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

} // namespace engine
