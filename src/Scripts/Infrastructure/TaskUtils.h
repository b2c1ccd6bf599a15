#pragma once
#include <functional>

#include "engine/Task.h"

class TaskUtils {
public:
    // Completes once `predicate` holds: asks at once, then again every `sleep` milliseconds
    // of real time. Already true gives a finished task.
    static engine::Task<> WaitUntil(std::function<bool()> predicate, int sleep);
};
