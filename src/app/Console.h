#pragma once
#include <cstdio>

namespace app {

// The game's console: standard output and error as streams that never hold the game
// up. What a console cannot take at once (a full pipe nobody reads, a terminal paused
// with Ctrl-S, a console gone) is dropped, so the frames, the saves and the leaving go
// on whatever the reader does. Both streams are line buffered.
class Console {
public:
    static std::FILE* Out();
    static std::FILE* Err();
};

} // namespace app
