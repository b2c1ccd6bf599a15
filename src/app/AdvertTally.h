#pragma once
#include <vector>

#include "engine/Event.h"

namespace app {

// Counts the adverts a headless session met: interstitials shown, rewarded adverts
// watched to their end, and the countdown panels that announced an interstitial.
class AdvertTally {
public:
    AdvertTally();

    // Looks at the countdown panel; call once a frame.
    void Watch();

    int interstitialsShown() const { return _interstitials; }
    int rewardedWatched() const { return _rewarded; }
    int countdownsShown() const { return _countdowns; }

private:
    std::vector<engine::ScopedConnection> _connections;
    bool _countdownUp = false;
    int _interstitials = 0;
    int _rewarded = 0;
    int _countdowns = 0;
};

} // namespace app
