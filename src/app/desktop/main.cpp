#include "app/WindowProgram.h"
#include "app/desktop/DesktopWindow.h"

// The game with its desktop window; the plain game executable starts this one
// when a window is wanted.
int main(int argc, char** argv) {
    return app::RunProgram(argc, argv,
                           [](const app::CommandLine& cl, char**) { return app::RunDesktop(cl); });
}
