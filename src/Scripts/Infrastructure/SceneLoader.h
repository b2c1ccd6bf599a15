#pragma once
#include <functional>
#include <string>

#include "Scripts/Infrastructure/ICoroutineRunner.h"
#include "engine/Routine.h"

// Loads scenes as the only scene on the boot object, so a load survives the
// scene change it causes.
class SceneLoader {
public:
    explicit SceneLoader(CoroutineRunnerRef coroutineRunner) : _coroutineRunner(std::move(coroutineRunner)) {}

    // The scene that is already active calls back at once, inside this call.
    void Load(const std::string& name, std::function<void()> onLoaded = {});
    // Loads the scene even when it is the active one.
    void Reload(const std::string& name, std::function<void()> onLoaded = {});

private:
    static engine::Routine LoadScene(std::string nextScene, std::function<void()> onLoaded);
    static engine::Routine ReloadScene(std::string reloadSceneName, std::function<void()> onLoaded);
    CoroutineRunnerRef _coroutineRunner;
};
