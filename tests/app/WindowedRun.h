#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace apptest {
class GameProcess;

// A picture read back from a BMP file, as 0xRRGGBB pixels row by row from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int DistinctColours() const;
    // The share of the picture taken by its commonest colour.
    double CommonestShare() const;
};

// Reads a 24- or 32-bit uncompressed BMP; false when it is not one.
bool ReadBmp(const std::filesystem::path& path, Bitmap& out);

// The game run in a real window, in a fresh data folder, until it closes itself.
struct WindowedRun {
    int exitCode = -1;  // negative: the signal that ended it
    std::string output; // stdout and stderr together
    std::filesystem::path dataDir;
    Bitmap lastFrame;
    bool hasFrame = false;
};

// Runs the game executable with `--data-dir <fresh> --screenshot <file>` and the
// extra options; gives up (and fails the run) after `timeoutSeconds`. `meanwhile`,
// when given, is done to the running game (its data folder is the second argument)
// before the run is waited for.
WindowedRun
RunWindowed(const std::vector<std::string>& options, const std::filesystem::path& workDir,
            double timeoutSeconds = 90,
            const std::function<void(GameProcess&, const std::filesystem::path&)>& meanwhile = nullptr);

// Whether a display is there to open windows on.
bool HaveDisplay();

} // namespace apptest
