#include "Scripts/Infrastructure/TaskUtils.h"

engine::Task<> TaskUtils::WaitUntil(std::function<bool()> predicate, int sleep) {
    while (!predicate()) {
        // A zero sleep would spin inside one frame; give up the frame instead.
        if (sleep > 0)
            co_await engine::Delay(sleep);
        else
            co_await engine::Yield();
    }
}
