/*
 * Holds a named scene and the root objects it owns; Engine, GameObject and Transform are friends
 * and can reach the root list directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its root objects.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Counts roots that are no longer alive too, so it can exceed the size of
    // GetRootGameObjects().
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
