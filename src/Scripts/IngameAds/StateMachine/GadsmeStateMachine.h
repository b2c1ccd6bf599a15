/*
 * Stores states by their type and runs the Enter of whichever is requested. States call back into
 * the machine to move on, so one Enter can run inside another. The machine owns its states and
 * shares the owner's alive token with them, which their waits check before touching anything.
 */
#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "Scripts/IngameAds/StateMachine/IGadsmeState.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

// The in-world advert cycle: one state per type, entered by type. There is no exit step.
class GadsmeStateMachine {
public:
    // `ownerAlive` is the token of the object the cycle belongs to; waits end with it.
    explicit GadsmeStateMachine(std::shared_ptr<const bool> ownerAlive = std::make_shared<bool>(true))
        : _ownerAlive(std::move(ownerAlive)) {}

    template <class T> void Add(std::unique_ptr<T> state) {
        const std::type_index key(typeid(T));
        // A second state of the same type is refused with an exception, leaving the first one in
        // place.
        if (_stateTypeToInstanceMap.count(key))
            throw std::invalid_argument("GadsmeStateMachine already holds a state of type " +
                                        engine::TypeName(typeid(T)));
        _stateTypeToInstanceMap.emplace(key, std::move(state));
    }

    template <class T> void Enter() {
        auto it = _stateTypeToInstanceMap.find(std::type_index(typeid(T)));
        // An unregistered type is only logged; the current state stays as it was.
        if (it == _stateTypeToInstanceMap.end()) {
            engine::Log::Error("GadsmeStateMachine doesn't contain such type as " +
                               engine::TypeName(typeid(T)));
            return;
        }
        // Set before the call because a state may enter the next one from inside its own Enter.
        // HideAdState does so: the nested call leaves the waiting state current, and its log line
        // appears before the one for HideAdState.
        _currentState = it->second.get();
        _currentState->Enter();
        engine::Log::Info("-----StateMachine Entered In " + engine::TypeName(typeid(T)) + " state");
    }

    IGadsmeState* CurrentState() const { return _currentState; }
    template <class T> T* Get() const {
        auto it = _stateTypeToInstanceMap.find(std::type_index(typeid(T)));
        // The cast holds because Add files each state under the type it was passed as.
        return it == _stateTypeToInstanceMap.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    const std::shared_ptr<const bool>& OwnerAlive() const { return _ownerAlive; }

private:
    std::map<std::type_index, std::unique_ptr<IGadsmeState>> _stateTypeToInstanceMap;
    IGadsmeState* _currentState = nullptr;
    // Shared, so a wait holding a copy can still read the flag after this machine is destroyed.
    std::shared_ptr<const bool> _ownerAlive;
};
