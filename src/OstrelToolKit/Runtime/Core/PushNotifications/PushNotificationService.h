#pragma once

namespace Ostrel {

class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;
    virtual void Init() = 0;
};

// The only push service of this build.
class DummyPushNotificationService : public IPushNotificationService {
public:
    void Init() override;
};

} // namespace Ostrel
