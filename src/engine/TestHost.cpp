/*
 * Drives an Engine by calling Tick with a fixed frame length. Construction settles the data folder
 * first, because Boot copies it into the engine's config. Restart runs Boot again over the same
 * folder.
 */
#include "engine/TestHost.h"

#include <unistd.h>

#include <atomic>
#include <random>

namespace engine {
namespace {
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("lg-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd() % 100000));
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(Options options) : _options(std::move(options)) {
    _dataDir = _options.dataDir;
    if (_dataDir.empty()) {
        _dataDir = MakeTempFolder();
        _ownsDataDir = true;
    }
    Boot();
}

TestHost::~TestHost() {
    // The engine goes before its folder does; the error_code overload then keeps a failed removal
    // from throwing out of the destructor.
    _engine.reset();
    if (_ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void TestHost::Boot() {
    EngineConfig config;
    config.dataDir = _dataDir;
    config.assetsDir = _options.assetsDir;
    config.simulatedClock = true;
    config.wallClockStart = _options.wallClockStart;
    config.fullDisk = _options.fullDisk;
    _engine = std::make_unique<Engine>(config);
}

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _engine->Tick(_options.frameSeconds);
}

void TestHost::AdvanceSeconds(double seconds) {
    double until = _engine->Clock().unscaledTime + seconds;
    // Summed frame steps can land a hair under the target; the tolerance keeps that from costing
    // an extra frame.
    while (_engine->Clock().unscaledTime < until - 1e-7)
        _engine->Tick(_options.frameSeconds);
}

bool TestHost::StepUntil(const std::function<bool()>& predicate, double maxSeconds) {
    double until = _engine->Clock().unscaledTime + maxSeconds;
    // Tested before each tick and once more at the deadline, so maxSeconds of 0 tests once and
    // runs no frame.
    while (!predicate()) {
        if (_engine->Clock().unscaledTime >= until)
            return false;
        _engine->Tick(_options.frameSeconds);
    }
    return true;
}

void TestHost::Restart() {
    double wall = _engine->Clock().wallClock;
    // Ends the old engine before Boot constructs the next, so two never share the folder; its wall
    // time is read beforehand.
    _engine.reset();
    _options.wallClockStart = wall;
    Boot();
}

} // namespace engine
