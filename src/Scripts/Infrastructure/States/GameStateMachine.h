/*
 * Switches between game states looked up by their C++ type. Enter exits the active state if it can
 * be exited, makes the new one active and then calls its Enter, with a payload if one is given.
 * The machine owns the states, so pointers from GetState stay valid as long as it lives.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Scripts/Infrastructure/States/IState.h"

class SceneLoader;
class LoadingCurtain;
class AllServices;

// The game's six states, entered by type. Entering one first exits the active one.
class GameStateMachine {
public:
    // Builds the boot state first: it registers the services the others fetch.
    GameStateMachine(SceneLoader* sceneLoader, LoadingCurtain* loadingCurtain, AllServices* services);
    ~GameStateMachine();

    template <class TState> void Enter() { ChangeState<TState>()->Enter(); }

    template <class TState, class TPayload> void Enter(TPayload payload) {
        ChangeState<TState>()->Enter(std::move(payload));
    }

    template <class TState> TState* GetState() const {
        // Matches the exact type under which Add stored the state; asking for a base class such as
        // IState throws.
        auto it = _states.find(std::type_index(typeid(TState)));
        if (it == _states.end())
            throw std::logic_error("GameStateMachine has no such state");
        return dynamic_cast<TState*>(it->second.get());
    }

    IState* ActiveState() const { return _activeState; }

private:
    template <class TState> TState* ChangeState() {
        // States without IExitableState, and the null before the first Enter, fail the cast and
        // are simply left.
        if (auto* exitable = dynamic_cast<IExitableState*>(_activeState))
            exitable->Exit();
        TState* state = GetState<TState>();
        // Set before the state's Enter runs, so an Enter that itself switches state, as
        // BootstrapState's does, leaves the right one. Entering the active state again exits and
        // re-enters it.
        _activeState = state;
        return state;
    }

    template <class TState, class... Args> void Add(Args&&... args) {
        _states[std::type_index(typeid(TState))] = std::make_unique<TState>(std::forward<Args>(args)...);
    }

    std::unordered_map<std::type_index, std::unique_ptr<IState>> _states;
    IState* _activeState = nullptr;
};
