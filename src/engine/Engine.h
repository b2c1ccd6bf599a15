#pragma once
#include <array>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/FrameClock.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Template.h"

namespace engine {

class Component;
class GameObject;

struct EngineConfig {
    std::filesystem::path dataDir;   // empty: the platform's default data folder
    std::filesystem::path assetsDir; // empty: the tree's assets/
    // Simulated: the wall clock advances with the frames from `wallClockStart`.
    bool simulatedClock = false;
    double wallClockStart = 1798761600.0; // 2027-01-01T00:00:00Z
    std::uint32_t seed = 12345u;
    std::string firstSceneName = "Boot";
    // For tests, as on a full disk: a data file (by name) for which this says true cannot
    // be written, or kept aside when `keepingAside` (on a full disk that fails only when
    // the folder itself needs room for the new name).
    std::function<bool(const std::string& name, bool keepingAside)> fullDisk;
};

// Work the presentation layers hang on the frame at fixed points. BatchEnd runs
// after a frame, a scene loaded at once, and a pause, focus or quit dispatch (once,
// when they nest).
enum class FramePhase { Input, Tweens, Draw, BatchEnd, Count };

// The engine: owns the scenes, runs the frame, keeps the time streams and the
// application state. One exists at a time; Instance() reaches it.
//
// One Tick: sample time; input; Start for new components; Update in creation
// order; routines and task waits that are due; tweens; LateUpdate; end-of-frame
// destroys; scene loads; draw.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool Exists();

    void Tick(float unscaledDeltaSeconds);

    FrameClock& Clock() { return _clock; }
    int FrameCount() const { return _clock.frameCount; }
    // True while Tick runs a frame.
    bool InTick() const { return _ticking; }
    // True inside a frame, a scene loaded at once, or a pause, focus or quit dispatch:
    // work saved up now (files to write) can wait for BatchEnd.
    bool InBatch() const { return _batchDepth > 0; }
    void SetWallClock(double utcSeconds) { _clock.SetWallClock(utcSeconds); }
    bool SimulatedClock() const { return _config.simulatedClock; }

    Scheduler& GetScheduler() { return _scheduler; }
    FramePool& Frames() { return _frames; }
    ApplicationState& App() { return _app; }
    PlayerPrefsStore& Prefs() { return *_prefs; }
    ResourceStore& Assets() { return *_resources; }
    const EngineConfig& Config() const { return _config; }

    // Hooks for the presentation layers; run in the order added.
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // Per-engine state of a subsystem (input, tweens, UI events...), made on first
    // use and freed after the scenes when the engine ends.
    template <class T> T& System() {
        // Asked for many times a frame (the screen size, the tween list...): the last
        // answer is kept per type, for this engine until its systems start to go.
        struct Kept {
            std::uint64_t serial = 0;
            T* system = nullptr;
        };
        static Kept kept;
        if (kept.serial == _serial)
            return *kept.system;
        T* system;
        auto it = _systems.find(std::type_index(typeid(T)));
        if (it != _systems.end()) {
            system = static_cast<T*>(it->second.get());
        } else {
            auto owned = std::shared_ptr<T>(new T());
            system = owned.get();
            _systems.emplace(std::type_index(typeid(T)), std::move(owned));
            _systemOrder.push_back(std::type_index(typeid(T)));
        }
        if (!_systemsGoing)
            kept = {_serial, system};
        return *system;
    }
    // Scenes and templates.
    void RegisterScene(const std::string& name, SceneManager::Builder build);
    bool HasScene(const std::string& name) const { return _sceneBuilders.count(name) != 0; }
    // Builds the named scene now, replacing the active one (the first scene of a run).
    void LoadSceneNow(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return *_persistentScene; }
    Event<Scene&>& SceneLoaded() { return _sceneLoaded; }
    std::array<Scene*, 2> LoadedScenes() const;

    // Moves a root object into the scene that survives loads.
    void KeepAcrossLoads(GameObject* root);

    void RegisterTemplate(const Template& t);
    const Template* FindTemplate(const std::string& name) const;
    std::vector<std::string> TemplateNames() const;

    // Application notifications, as the platform sends them.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    void SendLowMemory();

    // Object lifetime, used by Object and GameObject.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    bool IsConstructing() const { return _constructionDepth > 0; }
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();
    void RunAwakeAndEnable(Component* c);
    void RunDisable(Component* c);

    // Tasks dropped while running; freed at shutdown if they never finish.
    void AdoptDetached(std::coroutine_handle<> h) { _detached.insert(h.address()); }
    void ForgetDetached(std::coroutine_handle<> h) { _detached.erase(h.address()); }

    // Puts a component that started a routine on the list whose stopped routines are freed
    // at the end of the frame.
    void TrackRoutines(Component* c) { _registry.Append(ComponentRegistry::WithRoutines, c); }
    // A routine finished or was stopped: the end of the frame looks for routines to free.
    void NoteRoutineEnded() { _routinesEnded = true; }

    // Runs one lifecycle step, logging what escapes it.
    template <class F> static void Guarded(const Component* c, const char* step, F&& f) {
        try {
            f();
        } catch (...) {
            LogEscaped(c, step);
        }
    }

private:
    // Logs the exception being handled as one that escaped `step` of `c`.
    static void LogEscaped(const Component* c, const char* step);
    void RunHooks(FramePhase phase);
    // Runs `work` as a batch: BatchEnd follows it unless it is inside another.
    template <class F> void AsBatch(F&& work);
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroys();
    void ProcessSceneLoads();
    void DestroyTree(GameObject* go);
    void FreeObject(Object* object);
    void ClearScene(Scene& scene);
    void BuildScene(const std::string& name);
    void ForEachComponent(const std::function<void(Component*)>& f);

    // First member, gone last: frames freed while the rest goes are kept until then.
    FramePool _frames;
    EngineConfig _config;
    FrameClock _clock;
    Scheduler _scheduler;
    ApplicationState _app;
    std::unique_ptr<PlayerPrefsStore> _prefs;
    std::unique_ptr<ResourceStore> _resources;

    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    std::map<std::string, SceneManager::Builder> _sceneBuilders;
    std::map<std::string, Template> _templates;
    Event<Scene&> _sceneLoaded;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int requestedFrame;
    };
    std::vector<PendingLoad> _pendingLoads;

    ComponentRegistry _registry;
    // Something happened that can let a component start (a new one, an enable, an activation).
    bool _startsMayBeDue = false;
    bool _routinesEnded = false;
    std::uint64_t _startsCheckedAtHierarchy = 0;
    struct PendingDestroy {
        Ref<Object> object;
        double at;
    };
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<Object*> _dying; // marked dead this frame, freed at its end
    std::vector<Component*> _constructed;
    int _constructionDepth = 0;
    bool _ticking = false;
    int _batchDepth = 0;
    bool _systemsGoing = false;
    // Tells this engine's kept system answers from another's; changed when systems go.
    std::uint64_t _serial = NextSerial();
    static std::uint64_t NextSerial();
    std::unordered_set<void*> _detached;
    // Boxed: a hook may add another while it runs.
    std::array<std::vector<std::unique_ptr<std::function<void()>>>,
               static_cast<std::size_t>(FramePhase::Count)>
        _hooks;
    std::map<std::type_index, std::shared_ptr<void>> _systems;
    std::vector<std::type_index> _systemOrder;
    bool _shuttingDown = false;
};

} // namespace engine
