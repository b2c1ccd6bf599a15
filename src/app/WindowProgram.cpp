/*
 * Reads the options, then chooses between a window and a headless session, and can replace the
 * process with the window program. The exit code is 2 for bad options, 0 for help, and otherwise
 * that of the chosen run.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

namespace app {
namespace {
constexpr const char* WindowProgramName = "lifting_game_window";
}

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable that is set but empty counts as no display.
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

int ExecWindowProgram(char** argv) {
    std::error_code error;
    // Linux links this path to the running executable, so the window program is found beside it
    // whatever the working directory.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "error: cannot find the window program: %s\n", error.message().c_str());
        return 1;
    }
    const std::string program = (self.parent_path() / WindowProgramName).string();
    execv(program.c_str(), argv);
    // A successful execv does not return, so reaching this line means it failed and errno holds
    // the reason.
    std::fprintf(stderr, "error: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}

int RunProgram(int argc, char** argv, int (*runWindow)(const CommandLine&, char** argv)) {
    CommandLine cl;
    std::string error;
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // Without a display the run goes headless even if that was not asked for.
    if (!cl.headless && DisplayAvailable())
        return runWindow(cl, argv);
    return RunHeadless(cl);
}

} // namespace app
