/*
 * Runs the engine from construction to shutdown, with one live engine reachable through a
 * file-wide pointer. Tick works in a fixed order of starts, updates, destroys and scene loads,
 * wrapped in a batch so that saved-up work is flushed once at the end. Components move between
 * registry lists as they are made, started and freed, and flags on each component keep a lifecycle
 * step from running twice. Destruction has two stages: objects are marked dead at once, and their
 * memory goes later in ProcessDestroys, or immediately through DestroyNow. Lifecycle steps run
 * through Guarded, so an exception in one component is logged and the frame goes on.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <typeinfo>

#include "engine/AtomicFile.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"

namespace engine {
namespace {
// Cleared as the last step of the destructor body, so handlers and system destructors run during
// shutdown can still call Instance().
Engine* g_engine = nullptr;

std::string TypeName(const Component* c) {
    return engine::TypeName(typeid(*c));
}

double SystemWallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
} // namespace

Engine::Engine(EngineConfig config) : _config(std::move(config)) {
    if (g_engine)
        throw std::logic_error("an engine is already running");
    g_engine = this;
    _clock.SetWallClock(_config.simulatedClock ? _config.wallClockStart : SystemWallClock());
    Random::InitState(_config.seed);
    _app.Init(_config.dataDir);
    if (int stale = RemoveStaleTemporaries(_app.persistentDataPath))
        Log::Info("Removed " + std::to_string(stale) + " temporary file(s) left by an interrupted write");
    _prefs = std::make_unique<PlayerPrefsStore>("prefs.json");
    _resources = std::make_unique<ResourceStore>(_config.assetsDir);
    _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    _activeScene = std::make_unique<Scene>(_config.firstSceneName);
}

template <class F> void Engine::AsBatch(F&& work) {
    ++_batchDepth;
    // Lowers the depth even when the work throws; otherwise InBatch() would stay true and no later
    // batch would reach BatchEnd.
    struct BatchExit {
        int& depth;
        ~BatchExit() { --depth; }
    };
    {
        // The inner block ends the guard before the depth is tested. A scene loaded at once inside
        // a Tick goes 1, 2, 1 and runs no hooks; the Tick then goes to 0 and runs them once, with
        // InBatch() already false.
        BatchExit exit{_batchDepth};
        work();
    }
    // Not on an exception: what waits is written at the next batch's end or on shutdown.
    if (_batchDepth == 0)
        RunHooks(FramePhase::BatchEnd);
}

Engine::~Engine() {
    _shuttingDown = true;
    // What the last OnDestroy calls save up is written once, while its systems still live.
    AsBatch([this] {
        ClearScene(*_activeScene);
        ClearScene(*_persistentScene);
        // OnDestroy handlers of the last clearing may have queued delayed destroys; with
        // _shuttingDown set, this pass takes them without waiting for their time.
        ProcessDestroys();
    });
    // Free tasks that were dropped and never finished; freeing one may drop more.
    while (!_detached.empty()) {
        // Taken off the set before it is freed, and the set is read afresh each round, because
        // freeing a task can add or remove entries.
        void* address = *_detached.begin();
        _detached.erase(_detached.begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
    _scheduler.Clear();
    for (auto& hooks : _hooks)
        hooks.clear();
    // Systems go newest first, as they may lean on older ones; kept answers are void from here.
    _systemsGoing = true;
    // A new serial matches no answer kept by System(), so a system asked for during teardown is
    // looked up in the map again instead of through a pointer that may be gone.
    _serial = NextSerial();
    for (auto it = _systemOrder.rbegin(); it != _systemOrder.rend(); ++it)
        _systems.erase(*it);
    // Comes after the systems, so preferences set while they are freed are still written.
    _prefs->Save();
    g_engine = nullptr;
}

// Counts across all engines of the process and starts at 1, so it never equals the 0 of an unused
// kept answer or the serial of an earlier engine.
std::uint64_t Engine::NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

Engine& Engine::Instance() {
    if (!g_engine)
        throw std::logic_error("no engine is running");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

// Must be called from inside a catch block, as Guarded does: the bare rethrow recovers the current
// exception to read its type, and without one the program would terminate.
void Engine::LogEscaped(const Component* c, const char* step) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Exception in " + TypeName(c) + "." + step + " on '" + c->name() + "': " + e.what());
    } catch (...) {
        Log::Error("Exception in " + TypeName(c) + "." + step + " on '" + c->name() + "'");
    }
}

void Engine::Tick(float unscaledDeltaSeconds) {
    _clock.Advance(unscaledDeltaSeconds, _config.simulatedClock);
    if (!_config.simulatedClock)
        _clock.SetWallClock(SystemWallClock());

    AsBatch([this] {
        _ticking = true;
        // Local to the batch's work, so InTick() is already false when the BatchEnd hooks run, and
        // is reset when a hook throws.
        struct TickEnd {
            bool& ticking;
            ~TickEnd() { ticking = false; }
        } tickEnd{_ticking};
        RunHooks(FramePhase::Input);
        RunStarts();
        RunUpdates(false);
        _scheduler.RunDue(_clock.frameCount);
        RunHooks(FramePhase::Tweens);
        RunUpdates(true);
        ProcessDestroys();
        // After the frame's starts, so a scene built here is awake and gets drawn this frame, but
        // its Start calls come in the next Tick.
        ProcessSceneLoads();
        RunHooks(FramePhase::Draw);
    });
}

void Engine::RunHooks(FramePhase phase) {
    // Index loop: a hook may add another.
    auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    // The size is read again each round, so a hook added to this phase while it runs is called in
    // the same pass.
    for (std::size_t i = 0; i < hooks.size(); ++i)
        (*hooks[i])();
}

void Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    _hooks[static_cast<std::size_t>(phase)].push_back(
        std::make_unique<std::function<void()>>(std::move(hook)));
}

void Engine::RunStarts() {
    // Nothing can have become ready to start unless a component was made or enabled or
    // the hierarchy's activity changed.
    const std::uint64_t hierarchy = GameObject::s_hierarchyVersion;
    if (!_startsMayBeDue && hierarchy == _startsCheckedAtHierarchy)
        return;
    // Both marks are set before the walk, so changes made by a Start count for the next frame. If
    // version 7 was read here and a Start raises it to 8, the next call sees 8 against 7 and walks
    // the list again.
    _startsMayBeDue = false;
    _startsCheckedAtHierarchy = hierarchy;
    // Index loop: a Start may make components, which start in this pass when they can.
    const auto& unstarted = _registry.Items(ComponentRegistry::Unstarted);
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* c = unstarted[i];
        if (!c || c->_started || !c->IsAlive() || !c->_awoken || !c->isActiveAndEnabled())
            continue;
        // Flag and lists are settled before the call: a Start that throws is not repeated and the
        // component still gets updates, and nothing below reads the component after its own Start.
        c->_started = true;
        _registry.Drop(ComponentRegistry::Unstarted, c);
        _registry.Insert(ComponentRegistry::Updating, c);
        _registry.Insert(ComponentRegistry::LateUpdating, c);
        Guarded(c, "Start", [c] { c->Start(); });
    }
    // Done after the walk, so that no entry shifts under the index.
    _registry.Compact(ComponentRegistry::Unstarted);
}

void Engine::RunUpdates(bool late) {
    const auto list = late ? ComponentRegistry::LateUpdating : ComponentRegistry::Updating;
    const auto& items = _registry.Items(list);
    // Made during this pass: first updated next frame.
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (!c || !c->_started || !c->IsAlive() || !c->isActiveAndEnabled())
            continue;
        if (late) {
            Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
            // A step may free its own component: only a slot that still holds it is read.
            if (items[i] == c && c->_baseLateUpdateRan)
                _registry.Drop(list, c);
        } else {
            Guarded(c, "Update", [c] { c->Update(); });
            // Once _baseUpdateRan is set the component leaves this list and costs nothing in later
            // frames. The late list is separate, so it can leave one and stay on the other.
            if (items[i] == c && c->_baseUpdateRan)
                _registry.Drop(list, c);
        }
    }
}

void Engine::RegisterComponent(Component* c) {
    _registry.Add(c);
    _startsMayBeDue = true;
}

void Engine::UnregisterComponent(Component* c) {
    _registry.Remove(c);
    // The slot is nulled rather than erased, because EndConstruction may be walking this list by
    // index.
    std::replace(_constructed.begin(), _constructed.end(), c, static_cast<Component*>(nullptr));
}

void Engine::ForEachComponent(const std::function<void(Component*)>& f) {
    const auto& all = _registry.Items(ComponentRegistry::All);
    // The count is fixed up front, so components made by a handler do not get the notification
    // being sent.
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = all[i];
        if (c && c->IsAlive() && c->_awoken && c->isActiveAndEnabled())
            f(c);
    }
}

void Engine::EndConstruction() {
    // Only the outermost end wakes components. The depth drops to 0 first, since RunAwakeAndEnable
    // would otherwise put each one back on the waiting list.
    if (--_constructionDepth > 0)
        return;
    // Index loop: an Awake may build more objects.
    for (std::size_t i = 0; i < _constructed.size(); ++i) {
        Component* c = _constructed[i];
        if (!c)
            continue;
        // A component on an inactive object leaves the list without Awake; it needs another
        // RunAwakeAndEnable call once the object is active.
        if (c->IsAlive() && c->gameObject()->activeInHierarchy())
            RunAwakeAndEnable(c);
    }
    _constructed.clear();
}

// Can be called repeatedly: Awake runs once in a component's life, OnEnable once per enabled
// period. During construction the call is only noted, so Awake sees the finished objects.
void Engine::RunAwakeAndEnable(Component* c) {
    _startsMayBeDue = true;
    if (IsConstructing()) {
        _constructed.push_back(c);
        return;
    }
    if (!c->_awoken) {
        c->_awoken = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Checked after Awake, which may have disabled or destroyed the component or deactivated its
    // object.
    if (c->IsAlive() && c->_enabled && !c->_onEnableCalled && c->gameObject()->activeInHierarchy()) {
        c->_onEnableCalled = true;
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void Engine::RunDisable(Component* c) {
    // Pairs with OnEnable: a component that never got one gets no OnDisable. The flag is cleared
    // before the call so a nested disable does nothing.
    if (!c->_onEnableCalled)
        return;
    c->_onEnableCalled = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

// Marks the object dead now and leaves the freeing to ProcessDestroys. One that is already dead is
// ignored, so repeated calls do not queue it twice.
void Engine::QueueDestroy(Object* object, float delay) {
    if (!object || !object->IsAlive())
        return;
    if (delay > 0) {
        // With the clock at 10 and a delay of 2.5 it falls due at 12.5. The object stays alive
        // until then, and the Ref reads as empty if it is destroyed sooner.
        _pendingDestroys.push_back({Ref<Object>(object), _clock.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->Walk(
            [](GameObject* g) {
                for (auto& c : g->_components)
                    c->MarkDead();
                g->MarkDead();
            },
            true);
    else if (dynamic_cast<Transform*>(object))
        Log::Error("A transform cannot be destroyed; destroy its game object");
    else
        object->MarkDead();
    // Only the top object of a tree is queued, as freeing it takes its descendants along. A
    // refused transform is still alive here and so is not queued.
    if (!object->IsAlive())
        _dying.push_back(object);
}

void Engine::ProcessDestroys() {
    for (std::size_t i = 0; i < _pendingDestroys.size();) {
        auto& p = _pendingDestroys[i];
        if (!p.object) {
            _pendingDestroys.erase(_pendingDestroys.begin() + static_cast<long>(i));
        } else if (p.at <= _clock.time + 1e-7 || _shuttingDown) {
            // Copied out first, because p refers to the entry that the next line erases. The index
            // stays put after an erase, as the following entry moves into its place.
            Object* o = p.object.get();
            _pendingDestroys.erase(_pendingDestroys.begin() + static_cast<long>(i));
            QueueDestroy(o, 0);
        } else {
            ++i;
        }
    }
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    while (!_dying.empty()) {
        // Freeing one object may free another of the same batch: with a parent and its child both
        // queued, the parent takes the child along. The token outlives the object and tells
        // whether the pointer may still be used.
        std::vector<std::pair<Object*, std::shared_ptr<const bool>>> batch;
        for (Object* o : _dying)
            batch.emplace_back(o, o->ExistsToken());
        _dying.clear();
        for (auto& [o, exists] : batch)
            if (*exists)
                FreeObject(o);
    }
    for (auto list : {ComponentRegistry::All, ComponentRegistry::Updating, ComponentRegistry::LateUpdating})
        _registry.Compact(list);
    if (!_routinesEnded)
        return;
    // Reset before the walk, so a routine that ends while others are released is looked at next
    // time.
    _routinesEnded = false;
    const auto& withRoutines = _registry.Items(ComponentRegistry::WithRoutines);
    for (std::size_t i = 0; i < withRoutines.size(); ++i) {
        Component* c = withRoutines[i];
        if (!c)
            continue;
        c->ReleaseStoppedRoutines();
        if (c->_routines.empty())
            _registry.Drop(ComponentRegistry::WithRoutines, c);
    }
    _registry.Compact(ComponentRegistry::WithRoutines);
}

// Runs the final callbacks, parents before children, and frees nothing, so handlers can still
// reach the rest of the tree. Components that never had Awake get no OnDestroy.
void Engine::DestroyTree(GameObject* go) {
    for (auto& c : go->_components) {
        if (c->_destroyHandled)
            continue;
        c->_destroyHandled = true;
        Component* comp = c.get();
        RunDisable(comp);
        comp->StopAllCoroutines();
        if (comp->_awoken)
            Guarded(comp, "OnDestroy", [comp] { comp->OnDestroy(); });
    }
    for (std::size_t i = 0; i < go->_transform->_children.size(); ++i)
        DestroyTree(go->_transform->_children[i].get());
}

void Engine::FreeObject(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
        auto exists = go->ExistsToken();
        // One of the OnDestroy handlers may have freed this very object; go must not be read after
        // that.
        if (!*exists)
            return;
        std::unique_ptr<GameObject> owned;
        auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == go) {
                    // Ownership is taken out and the entry erased first, so the object is
                    // destroyed when its owner's list no longer holds it.
                    owned = std::move(*it);
                    list.erase(it);
                    return;
                }
        };
        if (Transform* parent = go->_transform->_parent)
            take(parent->_children);
        else if (go->_scene)
            take(go->_scene->_roots);
        owned.reset();
        return;
    }
    // Whatever is not a GameObject is taken for a Component without a check, so no other kind of
    // object may be passed in.
    auto* c = static_cast<Component*>(object);
    if (!c->_destroyHandled) {
        c->_destroyHandled = true;
        RunDisable(c);
        c->StopAllCoroutines();
        if (c->_awoken)
            Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    auto& list = c->_gameObject->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            auto owned = std::move(*it);
            list.erase(it);
            break;
        }
}

void Engine::DestroyNow(Object* object) {
    if (!object)
        return;
    auto exists = object->ExistsToken();
    QueueDestroy(object, 0);
    // It must not stay queued, or ProcessDestroys would later read a freed pointer. This also
    // covers an object marked dead earlier in the frame and freed early here.
    std::erase(_dying, object);
    if (*exists)
        FreeObject(object);
}

void Engine::ClearScene(Scene& scene) {
    for (auto& root : scene._roots)
        QueueDestroy(root.get(), 0);
    ProcessDestroys();
}

void Engine::RegisterScene(const std::string& name, SceneManager::Builder build) {
    _sceneBuilders[name] = std::move(build);
}

// Awake and OnEnable wait until the builder is done. If it throws a std::exception, what it had
// built so far stays in the scene and is still woken.
void Engine::BuildScene(const std::string& name) {
    _activeScene = std::make_unique<Scene>(name);
    auto it = _sceneBuilders.find(name);
    if (it != _sceneBuilders.end()) {
        BeginConstruction();
        try {
            it->second(*_activeScene);
        } catch (const std::exception& e) {
            Log::Error("Building scene '" + name + "' failed: " + e.what());
        }
        EndConstruction();
    }
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name))
        throw std::invalid_argument("Scene '" + name + "' is not registered");
    AsBatch([this, &name] {
        ClearScene(*_activeScene);
        BuildScene(name);
        // Raised after the new scene's Awake and OnEnable calls, but before any of its Starts.
        _sceneLoaded.Raise(*_activeScene);
    });
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name))
        throw std::invalid_argument("Scene '" + name + "' is not registered");
    auto op = std::make_shared<AsyncOperation>();
    _pendingLoads.push_back({name, op, _clock.frameCount});
    return op;
}

void Engine::ProcessSceneLoads() {
    // A load asked for while the frame count is 10 runs when it is 11. A load requested by the
    // scene just built carries the current count, so it ends the loop and waits a frame.
    while (!_pendingLoads.empty() && _pendingLoads.front().requestedFrame < _clock.frameCount) {
        // Moved out before building, because a scene builder or handler may add to the list.
        PendingLoad load = std::move(_pendingLoads.front());
        _pendingLoads.erase(_pendingLoads.begin());
        ClearScene(*_activeScene);
        BuildScene(load.name);
        // Set before either event, so handlers find the operation finished.
        load.operation->_done = true;
        _sceneLoaded.Raise(*_activeScene);
        load.operation->completed.Raise(load.operation.get());
    }
}

std::array<Scene*, 2> Engine::LoadedScenes() const {
    return {_activeScene.get(), _persistentScene.get()};
}

void Engine::KeepAcrossLoads(GameObject* root) {
    Scene* from = root->_scene;
    if (!from || from == _persistentScene.get())
        return;
    for (auto it = from->_roots.begin(); it != from->_roots.end(); ++it)
        if (it->get() == root) {
            auto owned = std::move(*it);
            from->_roots.erase(it);
            // Only the owner changes; the object keeps running and gets no lifecycle calls. An
            // object that is not among the scene's roots is left where it is.
            root->_scene = _persistentScene.get();
            _persistentScene->_roots.push_back(std::move(owned));
            return;
        }
}

void Engine::RegisterTemplate(const Template& t) {
    _templates[t.name()] = t;
}

// Gives null for an unknown name. The pointer stays good as templates are added, but registering
// the same name again changes what it points at.
const Template* Engine::FindTemplate(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second;
}

std::vector<std::string> Engine::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, t] : _templates)
        names.push_back(name);
    return names;
}

void Engine::SendPause(bool paused) {
    AsBatch([this, paused] {
        _app.isPaused = paused;
        ForEachComponent([paused](Component* c) {
            Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        });
        // Comes after the handlers, so preferences they set on pausing are saved too; resuming
        // saves nothing.
        if (paused)
            _prefs->Save();
    });
}

void Engine::SendFocus(bool focused) {
    AsBatch([this, focused] {
        _app.isFocused = focused;
        ForEachComponent([focused](Component* c) {
            Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
        });
        _app.focusChanged.Raise(focused);
    });
}

void Engine::SendQuit() {
    AsBatch([this] {
        ForEachComponent(
            [](Component* c) { Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
        _app.quitting.Raise();
        // Last, to include what components and quitting handlers have just set.
        _prefs->Save();
    });
}

void Engine::SendLowMemory() {
    // Not a batch, so no BatchEnd follows unless this is called inside one.
    _app.lowMemory.Raise();
}

} // namespace engine
