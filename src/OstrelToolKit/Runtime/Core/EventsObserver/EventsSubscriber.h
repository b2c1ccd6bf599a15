#pragma once
#include <memory>

namespace Ostrel {

// Base of plain (non-scene) objects that subscribe member handlers to the bus.
// Its token turns false when the object is gone, so a raise in progress skips
// a handler whose owner an earlier handler destroyed.
class EventsSubscriber {
public:
    EventsSubscriber() : _alive(std::make_shared<bool>(true)) {}
    EventsSubscriber(const EventsSubscriber&) = delete;
    EventsSubscriber& operator=(const EventsSubscriber&) = delete;
    virtual ~EventsSubscriber() { *_alive = false; }

    std::shared_ptr<const bool> AliveToken() const { return _alive; }

private:
    std::shared_ptr<bool> _alive;
};

} // namespace Ostrel
