/*
 * Loads a scene by running a routine on the boot object and polling the operation once per frame
 * until it is done, then calls back. Load skips the work when the scene is already active, while
 * Reload does not. Without a live boot object both log an error and return, and the callback is
 * never called.
 */
#include "Scripts/Infrastructure/SceneLoader.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

void SceneLoader::Load(const std::string& name, std::function<void()> onLoaded) {
    if (!_coroutineRunner) {
        engine::Log::Error("SceneLoader: no boot object to load " + name + " on");
        return;
    }
    _coroutineRunner->StartCoroutine(LoadScene(name, std::move(onLoaded)));
}

void SceneLoader::Reload(const std::string& name, std::function<void()> onLoaded) {
    if (!_coroutineRunner) {
        engine::Log::Error("SceneLoader: no boot object to reload " + name + " on");
        return;
    }
    _coroutineRunner->StartCoroutine(ReloadScene(name, std::move(onLoaded)));
}

// Name and callback are taken by value because the routine outlives the call that started it;
// references would dangle after the first suspension.
engine::Routine SceneLoader::LoadScene(std::string nextScene, std::function<void()> onLoaded) {
    if (engine::SceneManager::GetActiveScene().name() == nextScene) {
        if (onLoaded)
            onLoaded();
        co_return;
    }
    auto operation = engine::SceneManager::LoadSceneAsync(nextScene, engine::LoadSceneMode::Single);
    while (!operation->isDone())
        co_await engine::NextFrame();
    // Runs after the old scene has been replaced, so the callback can look up objects of the new
    // one.
    if (onLoaded)
        onLoaded();
}

engine::Routine SceneLoader::ReloadScene(std::string reloadSceneName, std::function<void()> onLoaded) {
    auto operation = engine::SceneManager::LoadSceneAsync(reloadSceneName, engine::LoadSceneMode::Single);
    while (!operation->isDone())
        co_await engine::NextFrame();
    if (onLoaded)
        onLoaded();
}
