/*
 * Reduces the engine's reachability state to yes or no, without sending a request itself.
 */
#include "OstrelToolKit/Runtime/Helpers/ApplicationStatus.h"

#include "engine/Application.h"

namespace Ostrel {

bool ApplicationStatus::IsInternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

} // namespace Ostrel
