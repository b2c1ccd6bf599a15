/*
 * Turns the program's arguments into a CommandLine, one option at a time from left to right, and
 * stops at the first bad one with a message in `error`. Numeric text passes through one strict
 * parser, and each option then applies its own range before the value is stored. A repeated option
 * overwrites its earlier value, except --click, whose points add up in order. After a failure
 * `out` keeps whatever the earlier options had set.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {
// Accepts text only when strtod uses it up to the end: "12x" leaves `end` at the x and fails,
// while "1e3" gives 1000. `out` may be changed even when the result is false.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod reports a number out of range only through errno, so an old value has to be cleared
    // first.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // The finite check matters to the callers: "nan" parses without an error, and NaN would slip
    // through their `n < 0 || n > max` tests.
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Splits at the first comma, so "10,20,30" fails on its second half, "20,30". `out` is set only on
// success.
bool ParsePoint(const std::string& text, CommandLine::Point& out) {
    auto comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    double x = 0, y = 0;
    if (!ParseNumber(text.substr(0, comma), x) || !ParseNumber(text.substr(comma + 1), y))
        return false;
    // The range is checked before the casts below, as converting a double that does not fit an int
    // is undefined.
    if (x < 0 || y < 0 || x > 100000 || y > 100000 || std::floor(x) != x || std::floor(y) != y)
        return false;
    out = {static_cast<int>(x), static_cast<int>(y)};
    return true;
}
} // namespace

std::string UsageText() {
    return "usage: ./play [options]\n"
           "  --help          show this text\n"
           "  --headless      play a scripted session without a window (the default with no display)\n"
           "  --minutes N     game minutes the headless session plays (default 1)\n"
           "  --data-dir DIR  keep the saved game and preferences in DIR\n"
           "  --offline       start with no internet connection\n"
           "  --seed N        seed of the random numbers (default 1)\n"
           "  --fresh         start from a new saved game\n"
           "  --verbose       show the whole engine log, not only its warnings and errors\n"
           "  --seconds N     close the window by itself after N seconds\n"
           "  --screenshot F  write the window's last frame to the BMP file F\n"
           "  --click X,Y     click the window at X,Y (one click every half second from the first)\n";
}

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it as an option. It takes that argument whatever it looks like: in "--seed
        // --fresh", "--fresh" becomes the seed's text and is then refused as a number.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = "missing value for " + arg;
                return false;
            }
            v = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad option later in the line still fails.
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--offline") {
            out.offline = true;
        } else if (arg == "--fresh") {
            out.fresh = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--minutes") {
            std::string v;
            double n = 0;
            if (!value(v))
                return false;
            if (!ParseNumber(v, n) || n < 0 || n > 100000) {
                error = "--minutes takes a number of minutes from 0 to 100000, not '" + v + "'";
                return false;
            }
            out.minutes = n;
        } else if (arg == "--seed") {
            std::string v;
            double n = 0;
            if (!value(v))
                return false;
            // The limit is the largest 32-bit unsigned value; a double holds every whole number up
            // to it exactly, so the cast loses nothing.
            if (!ParseNumber(v, n) || n < 0 || n > 4294967295.0 || std::floor(n) != n) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
            out.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--seconds") {
            std::string v;
            double n = 0;
            if (!value(v))
                return false;
            if (!ParseNumber(v, n) || n < 0 || n > 1e6) {
                error = "--seconds takes a number of seconds from 0 to 1000000, not '" + v + "'";
                return false;
            }
            out.seconds = n;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot))
                return false;
            // An empty argument still counts as a value for the lambda, so it is refused here.
            if (out.screenshot.empty()) {
                error = "--screenshot needs a file";
                return false;
            }
        } else if (arg == "--click") {
            std::string v;
            if (!value(v))
                return false;
            CommandLine::Point p;
            if (!ParsePoint(v, p)) {
                error = "--click takes a window point X,Y of whole non-negative numbers, not '" + v + "'";
                return false;
            }
            out.clicks.push_back(p);
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir))
                return false;
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else {
            error = "unknown option: " + arg;
            return false;
        }
    }
    return true;
}

} // namespace app
