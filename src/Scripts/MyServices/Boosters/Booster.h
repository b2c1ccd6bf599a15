#pragma once
#include <functional>

// One booster's run: counts down while active.
struct Booster {
    // Seconds left.
    float timer = 0;
    bool isActive = false;
    // The run spends a booster of the bar: its button and saved entry go when it ends.
    bool spendsSaved = false;
    // Runs when the timer runs out.
    std::function<void()> whenDone;
    // Runs on every tick while active.
    std::function<void()> onUpdate;
};
