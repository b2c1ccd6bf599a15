#pragma once

namespace app {
struct CommandLine;

// Whether a window can be opened here (an X11 or Wayland display is named).
bool DisplayAvailable();

// The window runs in its own executable beside this one, so a headless run never
// loads the window libraries. Replaces this process with it and returns only when
// that fails, with the exit code.
int ExecWindowProgram(char** argv);

// The body of both executables' main: options, then a window when one is asked for
// and can open (through `runWindow`), else a headless session.
int RunProgram(int argc, char** argv, int (*runWindow)(const CommandLine&, char** argv));

} // namespace app
