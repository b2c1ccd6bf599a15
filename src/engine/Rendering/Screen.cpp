/*
 * Reads and changes the display state held by the running engine; a resize also raises the version
 * that layouts compare.
 */
#include "engine/Rendering/Screen.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {
ScreenState& State() {
    return Engine::Instance().System<ScreenState>();
}
} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
int Screen::Version() {
    return State().version;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    // Both sides stay at least 1, so 0 or -5 becomes 1.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    ++s.version;
}

} // namespace engine
