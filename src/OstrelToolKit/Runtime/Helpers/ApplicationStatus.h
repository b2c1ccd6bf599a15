#pragma once

namespace Ostrel {

class ApplicationStatus {
public:
    // True unless the platform reports the internet as not reachable.
    static bool IsInternetReachable();
};

} // namespace Ostrel
