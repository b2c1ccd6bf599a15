#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsSubscriber.h"
#include "OstrelToolKit/Runtime/Core/EventsObserver/ObservableData.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Engine;
}

namespace Ostrel {

// The toolkit's string-keyed bus. Handlers run synchronously in subscription
// order over the list as it was when the raise began. The bus does not catch:
// a handler's exception ends the raise and reaches the raiser.
class EventsObserver {
public:
    using Action = void (*)(ObservableData*);

    // One per engine run, made on first use.
    static EventsObserver& Instance();
    // The bus of the running engine if it has been made, else null (for
    // destructors that may run after it at shutdown).
    static EventsObserver* Current();

    ~EventsObserver();
    EventsObserver(const EventsObserver&) = delete;
    EventsObserver& operator=(const EventsObserver&) = delete;

    // (member function, object): equal to the same binding. A scene object or an
    // EventsSubscriber that is destroyed is skipped from then on.
    template <auto Member, class T> void SubscribeToEvent(const std::string& eventName, T* instance);
    void SubscribeToEvent(const std::string& eventName, Action action);
    // A lambda; remove it through the connection. Skipped once `guard` turns false.
    engine::Connection Connect(const std::string& eventName, std::function<void(ObservableData*)> action,
                               std::shared_ptr<const bool> guard = nullptr);

    // Removes the last registration equal to the given one.
    template <auto Member, class T> void UnsubscribeFromEvent(const std::string& eventName, T* instance);
    void UnsubscribeFromEvent(const std::string& eventName, Action action);

    // All handlers get the same map (or null).
    void RaiseEvent(const std::string& eventName, ObservableData* data = nullptr);
    void RaiseEvent(const std::string& eventName, ObservableData data);

    std::size_t HandlersCount(const std::string& eventName) const;

private:
    friend class engine::Engine;
    EventsObserver();

    struct Registration {
        const void* instance = nullptr;
        const void* key = nullptr;
        Action function = nullptr;
        std::function<void(ObservableData*)> call;
        std::shared_ptr<const bool> alive;
        std::uint64_t id = 0;
    };

    // One entry per event name, kept once made, even when its list is empty.
    struct EventData : engine::detail::SlotOwner {
        std::vector<std::shared_ptr<Registration>> registredActions;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) override;
    };

    template <class T> static std::shared_ptr<const bool> AliveTokenOf(T* instance) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return instance ? instance->AliveToken() : nullptr;
        else if constexpr (std::is_base_of_v<EventsSubscriber, T>)
            return instance ? instance->EventsSubscriber::AliveToken() : nullptr;
        else
            return nullptr;
    }

    std::shared_ptr<Registration> Add(const std::string& eventName);
    void RemoveLast(const std::string& eventName, const void* instance, const void* key, Action function);

    std::unordered_map<std::string, std::shared_ptr<EventData>> _listenersDictionary;
};

template <auto Member, class T>
void EventsObserver::SubscribeToEvent(const std::string& eventName, T* instance) {
    auto r = Add(eventName);
    r->instance = instance;
    r->key = &engine::detail::BindingKey<Member>::tag;
    r->alive = AliveTokenOf(instance);
    r->call = [instance](ObservableData* data) { (instance->*Member)(data); };
}

template <auto Member, class T>
void EventsObserver::UnsubscribeFromEvent(const std::string& eventName, T* instance) {
    RemoveLast(eventName, instance, &engine::detail::BindingKey<Member>::tag, nullptr);
}

} // namespace Ostrel
