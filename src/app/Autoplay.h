#pragma once
#include <cstdio>
#include <string>

#include "engine/Object.h"

class LevelManager;

namespace app {

// The scripted player of a headless session: taps the play area at a human rate
// through the engine's touch input, sells when that buys the next sport object,
// buys it, and buys the upgrades it can afford. Prints one progress line per game
// minute and a summary.
class Autoplay {
public:
    explicit Autoplay(std::FILE* out) : _out(out) {}

    // Feeds this frame's input; call before each engine tick.
    void BeforeFrame();
    // Prints the summary of the session.
    void PrintSummary();

    int taps() const { return _taps; }
    int purchases() const { return _objectsBought; }
    int upgrades() const { return _upgradesBought; }
    int sales() const { return _sales; }

private:
    bool InLevel() const;
    LevelManager* Level() const;
    void Decide();
    void PrintProgress(int minute);
    std::string Status() const;

    std::FILE* _out;
    mutable engine::Ref<LevelManager> _level;
    bool _fingerDown = false;
    double _nextTap = 0;
    double _nextDecision = 0;
    int _minutesPrinted = 0;
    int _taps = 0;
    int _objectsBought = 0;
    int _upgradesBought = 0;
    int _sales = 0;
};

} // namespace app
