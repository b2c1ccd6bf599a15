#pragma once
#include <functional>
#include <utility>

// A reward that is due: granted exactly once, by whichever comes first (its own routine,
// the scene going, the game being saved on pause).
class PendingGrant {
public:
    PendingGrant() = default;
    explicit PendingGrant(std::function<void()> grant) : _grant(std::move(grant)) {}

    bool granted() const { return _granted; }
    void SetGrant(std::function<void()> grant) { _grant = std::move(grant); }
    void GrantOnce() {
        if (Claim() && _grant)
            _grant();
    }
    // Takes the grant over: the caller pays it itself. False when it was granted already.
    bool Claim() {
        if (_granted)
            return false;
        _granted = true;
        return true;
    }

private:
    std::function<void()> _grant;
    bool _granted = false;
};
