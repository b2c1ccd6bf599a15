#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UI/UIEvent.h"

namespace engine {

// A control holding a colour that the player picks (the front end shows the
// picker) and code can read and set.
class ColorPicker : public Component {
public:
    UIEvent<Color> onColorChanged;

    Color color() const { return _color; }
    // Tells the listeners when it changes.
    void SetColor(Color color);
    void SetColorWithoutNotify(Color color) { _color = color; }

private:
    Color _color = Color::white();
};

} // namespace engine
