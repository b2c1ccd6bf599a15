#include "app/WindowProgram.h"

// The game without the window libraries: a headless session here, a window
// through the window program.
int main(int argc, char** argv) {
    return app::RunProgram(argc, argv,
                           [](const app::CommandLine&, char** args) { return app::ExecWindowProgram(args); });
}
