/*
 * Clamps each channel to 0..1 and tells the listeners only when the clamped colour differs.
 */
#include "engine/UI/ColorPicker.h"

namespace engine {

void ColorPicker::SetColor(Color color) {
    Color c{Mathf::Clamp01(color.r), Mathf::Clamp01(color.g), Mathf::Clamp01(color.b),
            Mathf::Clamp01(color.a)};
    if (c == _color)
        return;
    _color = c;
    onColorChanged.Invoke(c);
}

} // namespace engine
