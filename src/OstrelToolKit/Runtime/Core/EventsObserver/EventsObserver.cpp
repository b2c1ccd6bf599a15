/*
 * Keeps a list of registrations for each event name and calls them when that name is raised.
 * Subscribing goes through Add, which makes the entry if needed and numbers the registration.
 * Removal works by that number through a connection, or by comparing targets in RemoveLast.
 */
#include "OstrelToolKit/Runtime/Core/EventsObserver/EventsObserver.h"

#include "engine/Engine.h"

namespace Ostrel {
namespace {
EventsObserver* g_current = nullptr;
}

EventsObserver& EventsObserver::Instance() {
    return engine::Engine::Instance().System<EventsObserver>();
}

EventsObserver* EventsObserver::Current() {
    // Reads the plain pointer instead of asking the engine for the system, so a late caller cannot
    // bring a new bus into being.
    return engine::Engine::Exists() ? g_current : nullptr;
}

EventsObserver::EventsObserver() {
    g_current = this;
}

EventsObserver::~EventsObserver() {
    if (g_current == this)
        g_current = nullptr;
}

void EventsObserver::EventData::Remove(std::uint64_t id) {
    for (auto it = registredActions.begin(); it != registredActions.end(); ++it)
        if ((*it)->id == id) {
            registredActions.erase(it);
            return;
        }
}

std::shared_ptr<EventsObserver::Registration> EventsObserver::Add(const std::string& eventName) {
    auto& entry = _listenersDictionary[eventName];
    if (!entry)
        entry = std::make_shared<EventData>();
    auto r = std::make_shared<Registration>();
    // Numbers start at 1 for each event name, so an id identifies a registration only together
    // with its entry.
    r->id = entry->nextId++;
    entry->registredActions.push_back(r);
    return r;
}

void EventsObserver::SubscribeToEvent(const std::string& eventName, Action action) {
    auto r = Add(eventName);
    // Kept beside the callable because two std::function objects cannot be compared; RemoveLast
    // finds the registration by this pointer.
    r->function = action;
    r->call = action;
}

engine::Connection EventsObserver::Connect(const std::string& eventName,
                                           std::function<void(ObservableData*)> action,
                                           std::shared_ptr<const bool> guard) {
    auto r = Add(eventName);
    r->call = std::move(action);
    r->alive = std::move(guard);
    return engine::Connection(_listenersDictionary[eventName], r->id);
}

void EventsObserver::RemoveLast(const std::string& eventName, const void* instance, const void* key,
                                Action function) {
    auto found = _listenersDictionary.find(eventName);
    if (found == _listenersDictionary.end())
        return;
    auto& list = found->second->registredActions;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Registration& r = **it;
        if (r.function == function && r.key == key && r.instance == instance) {
            // A reverse iterator's base lies one past its element, hence the extra step. For A, B,
            // A the search stops at the last A, and next(it).base() is index 2.
            list.erase(std::next(it).base());
            return;
        }
    }
}

void EventsObserver::UnsubscribeFromEvent(const std::string& eventName, Action action) {
    RemoveLast(eventName, nullptr, nullptr, action);
}

void EventsObserver::RaiseEvent(const std::string& eventName, ObservableData* data) {
    auto found = _listenersDictionary.find(eventName);
    if (found == _listenersDictionary.end() || found->second->registredActions.empty())
        return;
    // Subscribing or leaving during the raise changes the list from the next raise on.
    auto snapshot = found->second->registredActions;
    for (const auto& r : snapshot) {
        // Checked right before each call, so an object destroyed by an earlier handler in this
        // raise is passed over.
        if (r->alive && !*r->alive)
            continue;
        r->call(data);
    }
}

void EventsObserver::RaiseEvent(const std::string& eventName, ObservableData data) {
    // The map lives only as long as this call, so a handler must not keep the pointer.
    RaiseEvent(eventName, &data);
}

std::size_t EventsObserver::HandlersCount(const std::string& eventName) const {
    auto found = _listenersDictionary.find(eventName);
    return found == _listenersDictionary.end() ? 0 : found->second->registredActions.size();
}

} // namespace Ostrel
