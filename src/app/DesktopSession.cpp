/*
 * Turns window events into pause, focus and quit messages, with two flags that drop repeats, and
 * supplies the frame timing. Once closed, a session sends nothing more.
 */
#include "app/DesktopSession.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Engine.h"

namespace app {
namespace {
constexpr double kLongestStep = 0.25;
}

void DesktopSession::Minimised() {
    if (!_running || _paused)
        return;
    _paused = true;
    _engine.SendPause(true);
}

void DesktopSession::Restored() {
    if (!_running || !_paused)
        return;
    _paused = false;
    _engine.SendPause(false);
}

void DesktopSession::FocusChanged(bool focused) {
    if (_running && focused != _engine.App().isFocused)
        _engine.SendFocus(focused);
}

void DesktopSession::Close() {
    if (!_running)
        return;
    _running = false;
    // A minimised window has already sent its pause, so no second one goes out.
    if (!_paused)
        _engine.SendPause(true);
    _paused = true;
    _engine.SendQuit();
}

double DesktopSession::FrameSeconds() {
    int fps = engine::Application::targetFrameRate();
    return 1.0 / (fps > 0 ? fps : kDefaultFrameRate);
}

float DesktopSession::StepSeconds(double measuredSeconds) {
    // A measured 2 s becomes 0.25 s, and a negative reading becomes 0.
    return static_cast<float>(std::clamp(measuredSeconds, 0.0, kLongestStep));
}

} // namespace app
