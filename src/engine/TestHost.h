#pragma once
#include <filesystem>
#include <memory>

#include "engine/Engine.h"

namespace engine {

// Runs an engine on simulated time for tests: fixed frame steps, a settable wall
// clock, a private data folder. A 20-second wait takes microseconds.
class TestHost {
public:
    struct Options {
        float frameSeconds = 1.0f / 60.0f;
        double wallClockStart = 1798761600.0;
        std::filesystem::path dataDir;   // empty: a fresh temporary folder, removed afterwards
        std::filesystem::path assetsDir; // empty: the tree's assets/
        std::function<bool(const std::string& name, bool keepingAside)> fullDisk; // see EngineConfig
    };

    TestHost();
    explicit TestHost(Options options);
    ~TestHost();

    Engine& engine() { return *_engine; }
    const std::filesystem::path& dataDir() const { return _dataDir; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void AdvanceSeconds(double seconds);
    // Steps until the predicate holds or `maxSeconds` pass; says whether it held.
    bool StepUntil(const std::function<bool()>& predicate, double maxSeconds = 60.0);
    void SetWallClock(double utcSeconds) { _engine->SetWallClock(utcSeconds); }
    void AdvanceWallClock(double seconds) { _engine->SetWallClock(_engine->Clock().wallClock + seconds); }

    // Ends the engine (as the app ending would) and starts a new one on the same data folder.
    void Restart();

private:
    void Boot();
    Options _options;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::unique_ptr<Engine> _engine;
};

} // namespace engine
