#pragma once
#include <memory>

#include "engine/TestHost.h"

namespace bench {

// The real game on a test host, online, stepped until the level is playing.
class BootedGame {
public:
    BootedGame();
    engine::TestHost& host() { return *_host; }
    bool InLevel() const;
    // Boots the game and steps until LevelState; says whether it got there.
    bool BootToLevel(double maxSeconds = 30);

private:
    std::unique_ptr<engine::TestHost> _host;
};

} // namespace bench
