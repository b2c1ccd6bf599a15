#pragma once
#include <cstdio>
#include <optional>
#include <string>

#include "app/AdvertTally.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BoosterOfferScreen;
class LevelManager;
class ScreensService;
namespace engine {
class Button;
}

namespace app {

// The scripted player of a headless session. It plays through the engine's touch input
// at a human rate: taps the play area to lift, takes the booster offers and uses the
// booster bar, fights a battle whenever the battle button shows (at most every two
// minutes), and between taps sells when that buys the next sport object, buys it, and
// buys the upgrades it can afford. Prints one progress line per game minute and a summary,
// which also counts the adverts the session met.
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
    int battles() const { return _battles; }
    int boostersUsed() const { return _boostersUsed; }
    const AdvertTally& adverts() const { return _adverts; }

private:
    bool InLevel() const;
    bool InBattle() const;
    LevelManager* Level() const;
    // Where the next tap goes, or nothing when there is nothing to tap.
    std::optional<engine::Vector2> NextTapTarget(double now);
    std::optional<engine::Vector2> LevelTapTarget(ScreensService& screens, double now);
    std::optional<engine::Vector2> BattleTapTarget(ScreensService& screens);
    engine::Vector2 PlayAreaSpot() const;
    void Decide();
    void PrintProgress(int minute);
    std::string Status() const;

    std::FILE* _out;
    AdvertTally _adverts;
    mutable engine::Ref<LevelManager> _level;
    engine::Ref<BoosterOfferScreen> _lastOffer;
    bool _fingerDown = false;
    double _nextTap = 0;
    double _nextDecision = 0;
    double _lastBattle = -1e9;
    double _lastBoosterUse = -1e9;
    bool _battleCounted = false;
    int _minutesPrinted = 0;
    int _taps = 0;
    int _objectsBought = 0;
    int _upgradesBought = 0;
    int _sales = 0;
    int _battles = 0;
    int _battlesWon = 0;
    int _boostersUsed = 0;
};

} // namespace app
