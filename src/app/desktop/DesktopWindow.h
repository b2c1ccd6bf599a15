#pragma once

namespace app {
struct CommandLine;

// Plays the game in a desktop window in real time until the window closes;
// returns the exit code.
int RunDesktop(const CommandLine& cl);

} // namespace app
