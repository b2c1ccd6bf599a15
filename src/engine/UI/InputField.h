#pragma once
#include <string>

#include "engine/UI/PointerEventData.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// A text entry box. What the player types is checked against the content type
// (an integer field takes digits and a leading minus, and so on) and the limit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // From code: taken as given; tells the listeners when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { _text = std::move(text); }
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // 0: no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    // Typing while focused: characters the content type refuses are dropped.
    void Type(const std::string& characters);
    void Backspace();
    // Ends the edit (enter, or focus lost): tells onEndEdit.
    void DeactivateInputField();

    // Whether `c` may go at `position` of `text` under `type`.
    static bool Accepts(ContentType type, const std::string& text, std::size_t position, char c);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _focused = false;
};

} // namespace engine
