#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/PoolAllocator.h"

namespace engine {

class Object;

namespace detail {
// Gives every member-function binding a unique address to compare by.
template <auto Member> struct BindingKey { static constexpr char tag = 0; };

struct SlotOwner {
    virtual ~SlotOwner() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

template <class T> std::shared_ptr<const bool> AliveTokenOf(T* instance) {
    if constexpr (std::is_base_of_v<Object, T>)
        return instance ? instance->AliveToken() : nullptr;
    else
        return nullptr;
}
} // namespace detail

// Handle to a lambda subscription; disconnecting after the event is gone is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SlotOwner> owner, std::uint64_t id)
        : _owner(std::move(owner)), _id(id) {}
    void Disconnect() {
        if (auto owner = _owner.lock())
            owner->Remove(_id);
        _owner.reset();
    }
    bool Connected() const { return !_owner.expired(); }

private:
    std::weak_ptr<detail::SlotOwner> _owner;
    std::uint64_t _id = 0;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : _c(std::move(c)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : _c(std::exchange(other._c, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _c.Disconnect();
            _c = std::exchange(other._c, {});
        }
        return *this;
    }
    ~ScopedConnection() { _c.Disconnect(); }

private:
    Connection _c;
};

// Multicast event. Handlers run in subscription order over a snapshot taken when
// the raise begins, so a handler may subscribe or unsubscribe others (or itself)
// while it runs. Bindings of (member function, object) and free functions compare
// equal to the same binding; unsubscribing removes the last equal registration.
// A handler bound to an engine object that has been destroyed is skipped.
template <class... Args> class Event {
    struct Slot {
        const void* instance = nullptr;
        const void* key = nullptr;
        void (*freeFunction)(Args...) = nullptr;
        std::function<void(Args...)> call;
        std::shared_ptr<const bool> alive;
        std::uint64_t id = 0;
    };

    using List = std::vector<std::shared_ptr<Slot>>;

    // A raise holds the list it walks; a change while one holds it goes to a copy,
    // so a raise never sees changes and a raise without them copies nothing.
    struct Slots : detail::SlotOwner {
        std::shared_ptr<List> list = std::make_shared<List>();
        std::uint64_t nextId = 1;
        List& Writable() {
            if (list.use_count() > 1)
                list = std::make_shared<List>(*list);
            return *list;
        }
        void Remove(std::uint64_t id) override {
            auto& items = *list;
            for (auto it = items.begin(); it != items.end(); ++it)
                if ((*it)->id == id) {
                    auto& writable = Writable();
                    writable.erase(writable.begin() + (it - items.begin()));
                    return;
                }
        }
    };

public:
    Event() : _slots(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <auto Member, class T> void Subscribe(T* instance) {
        auto slot = NewSlot();
        slot->instance = instance;
        slot->key = &detail::BindingKey<Member>::tag;
        slot->alive = detail::AliveTokenOf(instance);
        slot->call = [instance](Args... args) { (instance->*Member)(std::forward<Args>(args)...); };
    }

    void Subscribe(void (*function)(Args...)) {
        auto slot = NewSlot();
        slot->freeFunction = function;
        slot->call = function;
    }

    // Lambdas cannot be compared; keep the connection to remove one.
    Connection Connect(std::function<void(Args...)> handler) {
        auto slot = NewSlot();
        slot->call = std::move(handler);
        return Connection(_slots, slot->id);
    }

    // Like Connect, but skipped once the guarding engine object is destroyed.
    Connection Connect(const Object* guard, std::function<void(Args...)> handler);

    template <auto Member, class T> bool Unsubscribe(T* instance) {
        return RemoveLast([&](const Slot& s) {
            return s.instance == instance && s.key == &detail::BindingKey<Member>::tag;
        });
    }

    bool Unsubscribe(void (*function)(Args...)) {
        return RemoveLast([&](const Slot& s) { return s.freeFunction == function; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _slots->list;
        for (const auto& slot : *snapshot) {
            if (slot->alive && !*slot->alive)
                continue;
            slot->call(args...);
        }
    }

    void Clear() {
        if (_slots->list.use_count() > 1)
            _slots->list = std::make_shared<List>();
        else
            _slots->list->clear();
    }
    std::size_t Count() const { return _slots->list->size(); }
    bool Empty() const { return _slots->list->empty(); }

private:
    std::shared_ptr<Slot> NewSlot() {
        // Subscriptions come and go with screens and countdowns: slots from the engine's pool.
        auto slot = std::allocate_shared<Slot>(PoolAllocator<Slot>{});
        slot->id = _slots->nextId++;
        _slots->Writable().push_back(slot);
        return slot;
    }

    template <class Pred> bool RemoveLast(Pred pred) {
        const auto& items = *_slots->list;
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (pred(**it)) {
                const auto at = std::next(it).base() - items.begin();
                auto& writable = _slots->Writable();
                writable.erase(writable.begin() + at);
                return true;
            }
        return false;
    }

    std::shared_ptr<Slots> _slots;
};

} // namespace engine

#include "engine/Object.h"

namespace engine {
template <class... Args>
Connection Event<Args...>::Connect(const Object* guard, std::function<void(Args...)> handler) {
    auto slot = NewSlot();
    slot->call = std::move(handler);
    slot->alive = guard ? guard->AliveToken() : nullptr;
    return Connection(_slots, slot->id);
}
} // namespace engine
