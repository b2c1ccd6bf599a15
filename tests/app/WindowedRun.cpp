/*
 * Starts the game as a child process in a real window, waits for it to end and gathers its exit
 * code, its text output and its screenshot as decoded pixels. RunWindowed drives the path: it lays
 * out the files under the work folder, launches the process, lets the caller act on it, waits, and
 * only then reads the log and passes the screenshot to ReadBmp. The colour statistics work on
 * those pixels, so a test can tell a drawn picture from a blank one without a reference image.
 */
#include "app/WindowedRun.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <unordered_map>

#include "app/GameProcess.h"

namespace apptest {
namespace {
// Builds a little-endian number from its highest byte down: the bytes 36 00 (hex) give 0x0036,
// which is 54. Nothing is checked here, so the caller must know that `at + bytes` lies within the
// buffer.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}
} // namespace

int Bitmap::DistinctColours() const {
    // Works on a sorted copy because std::unique only drops neighbouring duplicates, and the
    // picture itself must keep its pixel order.
    std::vector<std::uint32_t> sorted = pixels;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

double Bitmap::CommonestShare() const {
    std::unordered_map<std::uint32_t, std::size_t> counts;
    std::size_t most = 0;
    for (std::uint32_t p : pixels)
        most = std::max(most, ++counts[p]);
    // An empty picture counts as wholly one colour, so it looks blank to a caller; pixels A, A, B,
    // A give 0.75.
    return pixels.empty() ? 1.0 : static_cast<double>(most) / static_cast<double>(pixels.size());
}

bool ReadBmp(const std::filesystem::path& path, Bitmap& out) {
    std::string text = ReadAll(path);
    std::vector<unsigned char> b(text.begin(), text.end());
    // The size check covers the fixed-offset header reads below, the last of which ends at byte
    // 34.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return false;
    std::uint32_t offset = Le(b, 10, 4);
    auto width = static_cast<std::int32_t>(Le(b, 18, 4));
    auto height = static_cast<std::int32_t>(Le(b, 22, 4));
    std::uint32_t bits = Le(b, 28, 2), compression = Le(b, 30, 4);
    if (width <= 0 || height == 0 || (bits != 24 && bits != 32) || (compression != 0 && compression != 3))
        return false;
    // A positive height means the bottom row is stored first, a negative one that the top row is.
    bool bottomUp = height > 0;
    int rows = bottomUp ? height : -height;
    std::size_t bytesPerPixel = bits / 8;
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, stored as 12.
    std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3) / 4 * 4;
    if (offset + stride * static_cast<std::size_t>(rows) > b.size())
        return false;
    // `out` is written only once the checks have passed, so a false return leaves the caller's
    // picture as it was.
    out.width = width;
    out.height = rows;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
    for (int y = 0; y < rows; ++y) {
        std::size_t row = offset + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            std::size_t p = row + static_cast<std::size_t>(x) * bytesPerPixel;
            // Stored blue, green, red (then alpha).
            out.pixels[static_cast<std::size_t>(y) * width + x] =
                (static_cast<std::uint32_t>(b[p + 2]) << 16) | (static_cast<std::uint32_t>(b[p + 1]) << 8) |
                b[p];
        }
    }
    return true;
}

bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

WindowedRun RunWindowed(const std::vector<std::string>& options, const std::filesystem::path& workDir,
                        double timeoutSeconds,
                        const std::function<void(GameProcess&, const std::filesystem::path&)>& meanwhile) {
    WindowedRun run;
    run.dataDir = workDir / "data";
    // A folder that already exists is accepted with its contents, so a fresh start depends on the
    // caller's `workDir`.
    std::filesystem::create_directories(run.dataDir);
    const auto frame = workDir / "frame.bmp";
    const auto log = workDir / "output.txt";

    std::vector<std::string> args = {"--data-dir", run.dataDir.string(), "--screenshot", frame.string()};
    args.insert(args.end(), options.begin(), options.end());

    // The windowing and graphics libraries keep memory to the end that the leak
    // checker cannot trace; the game's own leaks are checked in-process elsewhere.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The leak setting is appended after a colon, which keeps the options the caller's environment
    // already had.
    std::string childAsan = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
    setenv("ASAN_OPTIONS", childAsan.c_str(), 1);

    GameProcess game(args, log, log);
    if (!game.started()) {
        run.output = "cannot start " LG_GAME_EXECUTABLE;
        return run;
    }
    if (meanwhile)
        meanwhile(game, run.dataDir);
    run.exitCode = game.Wait(timeoutSeconds);
    // The note goes in front of whatever the game managed to write, which is appended next.
    if (run.exitCode == -SIGKILL)
        run.output = "timed out\n";
    run.output += ReadAll(log);
    run.hasFrame = ReadBmp(frame, run.lastFrame);
    return run;
}

} // namespace apptest
