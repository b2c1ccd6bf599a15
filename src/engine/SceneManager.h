#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

class Scene;

// Progress of a scene load. Done on a later frame than the request.
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    Event<AsyncOperation*> completed;

private:
    friend class Engine;
    bool _done = false;
};

enum class LoadSceneMode { Single };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void RegisterScene(const std::string& name, Builder build);
    static bool HasScene(const std::string& name);
    // Replaces every object not kept across loads with the named scene's objects.
    // Throws std::invalid_argument for a scene nobody registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
    static Event<Scene&>& sceneLoaded();
};

} // namespace engine
