#pragma once
#include <exception>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Log.h"

namespace engine {

// A control's event (a button's click, a slider's new value). Listeners run in
// the order added; one that throws is logged and ends that invocation, and the
// frame goes on.
template <class... Args> class UIEvent {
public:
    Connection AddListener(std::function<void(Args...)> listener) {
        return _event.Connect(std::move(listener));
    }
    // Bound to a member function, so RemoveListener with the same binding removes it.
    template <auto Member, class T> void AddListener(T* instance) {
        _event.template Subscribe<Member>(instance);
    }
    template <auto Member, class T> bool RemoveListener(T* instance) {
        return _event.template Unsubscribe<Member>(instance);
    }
    void RemoveAllListeners() { _event.Clear(); }
    std::size_t ListenerCount() const { return _event.Count(); }

    void Invoke(Args... args) const {
        try {
            _event.Raise(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in an interface handler: ") + e.what());
        } catch (...) {
            Log::Error("Exception in an interface handler");
        }
    }

private:
    Event<Args...> _event;
};

} // namespace engine
