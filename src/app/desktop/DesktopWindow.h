#pragma once

namespace app {
struct CommandLine;

// Whether a window can be opened here (an X11 or Wayland display is named).
bool DisplayAvailable();

// Plays the game in a desktop window in real time until the window closes;
// returns the exit code.
int RunDesktop(const CommandLine& cl);

} // namespace app
