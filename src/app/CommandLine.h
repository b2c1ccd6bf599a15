#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    double minutes = 1.0;
    std::string dataDir;
    bool offline = false;
    std::uint32_t seed = 1;
    bool fresh = false;
    // Headless runs: echo the whole engine log on the console, not only its warnings and errors.
    bool verbose = false;
    // Windowed runs: close the window by itself after this many seconds (0: never),
    // write the last frame to a BMP file, and press at window points (x, y).
    double seconds = 0;
    std::string screenshot;
    struct Point {
        int x = 0, y = 0;
    };
    std::vector<Point> clicks;
};

// False with a message for an unknown option or a bad value.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
std::string UsageText();

// Plays a session on simulated time with no window; returns the exit code.
int RunHeadless(const CommandLine& cl);

} // namespace app
