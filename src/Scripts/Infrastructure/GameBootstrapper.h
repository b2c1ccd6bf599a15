#pragma once
#include <memory>
#include <string>

#include "Scripts/Infrastructure/ICoroutineRunner.h"
#include "Scripts/Infrastructure/IUpdateEventSource.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"

class GameStateMachine;
class LoadingCurtain;
class SceneLoader;

// The boot object: starts the game once, carries the per-frame event of plain
// services, runs their routines across scene loads and saves on pause.
class GameBootstrapper : public engine::Component, public ICoroutineRunner, public IUpdateEventSource {
public:
    // The running boot object; set by the boot routine.
    static GameBootstrapper* instance();

    // How long the boot waits for the remote configuration, from the same start.
    static constexpr double AnalyticsReadyWaitSeconds = 5.0;
    static constexpr double RemoteConfigWaitSeconds = 20.0;

    engine::Ref<LoadingCurtain> curtain;
    // Raised once per frame; listeners run in the order added.
    engine::Event<> onUpdate;

    GameBootstrapper();
    ~GameBootstrapper() override;

    ::GameStateMachine* GameStateMachine() const { return _gameStateMachine.get(); }
    bool IsRemoteConfigUpdated() const { return _isRemoteConfigUpdated; }
    // Why the boot gave up, as it was reported; empty while the game starts or runs.
    const std::string& StartFailure() const { return _startFailure; }

    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        return engine::Component::StartCoroutine(std::move(routine));
    }
    engine::Event<>& UpdateEvent() override { return onUpdate; }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Task<> Boot();
    std::unique_ptr<SceneLoader> _sceneLoader;
    std::unique_ptr<::GameStateMachine> _gameStateMachine;
    engine::Connection _remoteConfigHandler;
    engine::Task<> _boot;
    bool _isRemoteConfigUpdated = false;
    std::string _startFailure;
};
