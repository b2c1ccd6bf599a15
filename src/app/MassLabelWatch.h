#pragma once
#include <string>

#include "engine/Object.h"

class InGameScreen;

namespace app {

// Remembers what the in-game screen's mass label showed when it first appeared and
// what it shows now, so a windowed run can report that playing changed it.
class MassLabelWatch {
public:
    // Call once a frame.
    void Sample();
    bool Seen() const { return _seen; }
    const std::string& First() const { return _first; }
    const std::string& Last() const { return _last; }

private:
    engine::Ref<InGameScreen> _screen;
    bool _seen = false;
    std::string _first;
    std::string _last;
};

} // namespace app
