/*
 * Ties a component to its game object and to the engine. Name, tag and transform are read from the
 * object, while enabling and coroutines are reported to Engine. Coroutines are held in _routines;
 * stopping one only sets its flag, and the engine later calls ReleaseStoppedRoutines to free the
 * frames. The base Update and LateUpdate do nothing but set flags, which the engine reads to drop
 * the component from its update lists.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PoolAllocator.h"
#include "engine/Transform.h"

namespace engine {

Component::~Component() {
    // A component may be freed when no engine is running; there are no lists to leave then.
    if (Engine::Exists())
        Engine::Instance().UnregisterComponent(this);
}

const std::string& Component::name() const {
    return _gameObject ? _gameObject->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (_gameObject)
        _gameObject->SetName(std::move(name));
}

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    return _gameObject->tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return _gameObject->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!IsAlive() || !Engine::Exists())
        return;
    auto& engine = Engine::Instance();
    if (enabled) {
        // One not yet awoken gets no OnEnable here; the pass that runs its Awake also runs
        // OnEnable, since _enabled is already true.
        if (_awoken && _gameObject->activeInHierarchy())
            engine.RunAwakeAndEnable(this);
    } else {
        engine.RunDisable(this);
    }
}

void Component::Update() {
    _baseUpdateRan = true;
}

void Component::LateUpdate() {
    _baseLateUpdateRan = true;
}

Coroutine Component::StartCoroutine(Routine routine) {
    auto state = std::allocate_shared<Coroutine::State>(PoolAllocator<Coroutine::State>{});
    state->routine = std::move(routine);
    if (state->routine.IsDone())
        return Coroutine(state); // finished inside the call; nothing to keep
    // The promise keeps a pointer into the shared state, whose address holds for as long as
    // _routines owns it.
    auto& p = state->routine._h.promise();
    p.ownerAlive = AliveToken();
    p.stopped = &state->stopped;
    // True when the object is missing or inactive; a disabled component on an active object still
    // starts routines.
    if (!isActiveAndEnabled() && !(_gameObject && _gameObject->activeInHierarchy())) {
        state->stopped = true; // an inactive object runs no routines
        Engine::Instance().NoteRoutineEnded();
    }
    _routines.push_back(state);
    if (Engine::Exists())
        Engine::Instance().TrackRoutines(this);
    return Coroutine(state);
}

void Component::StopCoroutine(const Coroutine& coroutine) {
    if (auto s = coroutine._state.lock()) {
        // Only marked here, so a routine can stop itself while its own frame is running.
        s->stopped = true;
        if (Engine::Exists())
            Engine::Instance().NoteRoutineEnded();
    }
}

void Component::StopAllCoroutines() {
    for (auto& s : _routines)
        s->stopped = true;
    if (!_routines.empty() && Engine::Exists())
        Engine::Instance().NoteRoutineEnded();
}

void Component::ReleaseStoppedRoutines() {
    // Frames are freed here, at the end of the frame, never while one is running.
    std::erase_if(_routines, [](const std::shared_ptr<Coroutine::State>& s) {
        return s->stopped || s->routine.IsDone();
    });
}

} // namespace engine
