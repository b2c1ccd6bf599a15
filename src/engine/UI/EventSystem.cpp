/*
 * Turns the frame's touch or mouse state into press, drag and click calls on interface objects.
 * After input, the registry picks the first active event system and runs its Process, which
 * updates the shared _pointer and then calls Press, Move and Release in that order. Press raycasts
 * and records which objects take the press and the drag; Move and Release work from that record
 * until Reset clears it. Handlers are looked up from the hit object upwards, and each of them
 * receives the same _pointer.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input/InputState.h"
#include "engine/Log.h"
#include "engine/UI/Raycast.h"

namespace engine {
namespace {
// The event systems in the order they were enabled; drives the current one.
struct EventSystems {
    EventSystems() {
        // One hook serves the whole registry; the event system is chosen anew at each input step,
        // so enabling or disabling one needs no new hook.
        InputState::Current().AfterInput([this] {
            if (EventSystem* es = Current())
                es->Process();
        });
    }
    EventSystem* Current() {
        std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
        for (const auto& r : list)
            if (r->isActiveAndEnabled())
                return r.get();
        return nullptr;
    }
    std::vector<Ref<EventSystem>> list;
};

EventSystems& Registry() {
    return Engine::Instance().System<EventSystems>();
}

template <class Handler> bool HasHandler(GameObject* go) {
    // Inactive handlers do not count, so FindHandler goes on to the parents past a disabled
    // control.
    for (const auto& c : go->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            return true;
    return false;
}

// The object itself or the nearest one above it with such a handler.
template <class Handler> GameObject* FindHandler(GameObject* from) {
    for (GameObject* go = from; go;
         go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (HasHandler<Handler>(go))
            return go;
    return nullptr;
}

// Runs the handler on every component of the object that has it.
template <class Handler, class F> void Execute(GameObject* go, F&& f) {
    if (!go || !go->IsAlive())
        return;
    // Collected first because a handler may add, remove or destroy components while it runs; each
    // one is checked again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<Handler*>(c.get()))
            targets.emplace_back(c.get());
    for (const auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        try {
            f(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            Log::Error("Exception in a pointer handler on '" + go->name() + "': " + e.what());
        } catch (...) {
            Log::Error("Exception in a pointer handler on '" + go->name() + "'");
        }
    }
}

Vector2 PointerPosition() {
    const auto& in = InputState::Current();
    // The same choice as in Process, the first touch before the mouse, so both ask about the same
    // point.
    return in.Touches().empty() ? in.MousePosition() : in.Touches().front().position;
}
} // namespace

EventSystem* EventSystem::current() {
    return Registry().Current();
}

void EventSystem::OnEnable() {
    auto& list = Registry().list;
    if (std::find(list.begin(), list.end(), Ref<EventSystem>(this)) == list.end())
        list.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry().list, Ref<EventSystem>(this));
    Reset();
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastAt(PointerPosition()) != nullptr;
}

GameObject* EventSystem::RaycastAt(Vector2 position) const {
    Engine& engine = Engine::Instance();
    // Outside a frame (a test between steps) the scene may have changed since: ask again.
    const bool kept = engine.InTick() && _raycastFrame == engine.FrameCount() && _raycastPoint == position &&
                      (!_raycastHitSomething || _raycastHit);
    if (kept)
        return _raycastHit.get();
    GameObject* hit = UIRaycast::RaycastTop(position);
    // An answer found outside a tick is marked -1 so that no later tick takes it up.
    _raycastFrame = engine.InTick() ? engine.FrameCount() : -1;
    _raycastPoint = position;
    _raycastHit = hit;
    _raycastHitSomething = hit != nullptr;
    return hit;
}

// Drops the press and the drag without telling their handlers. The position and pointer id stay,
// so the next frame can still measure its delta.
void EventSystem::Reset() {
    _tracking = false;
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    _pointer.pointerPress.reset();
    _pointer.pointerDrag.reset();
}

void EventSystem::Process() {
    const auto& in = InputState::Current();
    Vector2 position;
    int id = -1;
    bool pressed = false, released = false, held = false;
    if (!in.Touches().empty()) {
        const Touch& t = in.Touches().front();
        position = t.position;
        id = t.fingerId;
        pressed = t.phase == TouchPhase::Began;
        released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !released;
    } else {
        position = in.MousePosition();
        pressed = in.MouseWentDown(0);
        released = in.MouseWentUp(0);
        held = in.MouseHeld(0);
    }
    // Another finger became the first one: what the last one was doing ends.
    if (_tracking && id != _pointer.pointerId)
        Reset();
    // Must come before the position and id are overwritten. A new pointer starts with a zero
    // delta: a finger landing at x = 900 after another at 100 has not moved by 800.
    _pointer.delta = _hasPosition && id == _pointer.pointerId ? position - _pointer.position : Vector2();
    _pointer.position = position;
    _pointer.pointerId = id;
    _hasPosition = true;

    // A press and a release reported in one frame both run, Press first, so a quick tap still
    // clicks; Move is skipped in a release frame.
    if (pressed)
        Press(position);
    if (_tracking && held && !released)
        Move();
    if (_tracking && released)
        Release(position);
}

void EventSystem::Press(Vector2 position) {
    Reset();
    _tracking = true;
    GameObject* hit = RaycastAt(position);
    _pointer.pressPosition = position;
    _pointer.pointerCurrentRaycast = hit;
    _pointer.eligibleForClick = true;
    Ref<GameObject> down = FindHandler<IPointerDownHandler>(hit);
    Ref<GameObject> click = FindHandler<IPointerClickHandler>(hit);
    Ref<GameObject> drag = FindHandler<IDragHandler>(hit);
    // An object that only handles clicks still has to be remembered as pressed, since Release
    // compares against pointerPress.
    _pointer.pointerPress = down ? down : click;
    _pointer.pointerDrag = drag;
    Execute<IPointerDownHandler>(down.get(), [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
}

void EventSystem::Move() {
    GameObject* drag = _pointer.pointerDrag.get();
    if (!drag)
        return;
    // The distance is taken from the press point, not from the last frame, so slow movement adds
    // up: with threshold 10, three steps of 4 pixels one way begin the drag at 12.
    if (!_pointer.dragging &&
        (_pointer.position - _pointer.pressPosition).magnitude() >= static_cast<float>(_dragThreshold)) {
        _pointer.dragging = true;
        Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // When another object takes the drag, such as a list around a button, the press is given
        // up and letting go will not click. An object that takes both keeps its click.
        if (_pointer.pointerPress.get() != drag) {
            _pointer.pointerPress.reset();
            _pointer.eligibleForClick = false;
        }
    }
    // Read again from _pointer, because a begin-drag handler may have led to a Reset; Execute
    // ignores null.
    if (_pointer.dragging && !(_pointer.delta == Vector2()))
        Execute<IDragHandler>(_pointer.pointerDrag.get(), [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::Release(Vector2 position) {
    GameObject* press = _pointer.pointerPress.get();
    const bool mayClick = press && _pointer.eligibleForClick;
    // Where the pointer is let go matters only to a press that may click and to a drag
    // (their handlers see it); a release after a press on nothing asks nothing.
    if (!mayClick && !_pointer.dragging) {
        Reset();
        return;
    }
    GameObject* hit = RaycastAt(position);
    _pointer.pointerCurrentRaycast = hit;
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // Sliding off the pressed object before letting go cancels the click. It comes before the end
    // of the drag, and one release can cause both.
    if (mayClick && press == click)
        Execute<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    if (_pointer.dragging)
        Execute<IEndDragHandler>(_pointer.pointerDrag.get(),
                                 [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    Reset();
}

} // namespace engine
