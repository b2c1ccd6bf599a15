#pragma once
#include <string>

namespace Ostrel {

// Turns a push SDK's callbacks into the toolkit's push events.
class IPushNotificationListener {
public:
    virtual ~IPushNotificationListener() = default;
    virtual void RaisePushOpened(const std::string& message) = 0;
    virtual void RaisePushReceived(const std::string& message) = 0;
    virtual void RaisePushRegistered(bool success, const std::string& token) = 0;
};

} // namespace Ostrel
