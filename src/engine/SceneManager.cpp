/*
 * Forwards scene registration, lookup and loading to the running engine and keeps no state of its
 * own.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, Builder build) {
    Engine::Instance().RegisterScene(name, std::move(build));
}

bool SceneManager::HasScene(const std::string& name) {
    return Engine::Instance().HasScene(name);
}

// The mode is left unnamed and unused, since Single is the only value it has.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode) {
    return Engine::Instance().LoadSceneAsync(name);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Instance().ActiveScene();
}

Event<Scene&>& SceneManager::sceneLoaded() {
    return Engine::Instance().SceneLoaded();
}

} // namespace engine
