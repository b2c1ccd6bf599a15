#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A named builder of an object tree: what the original engine calls a prefab.
// The builder receives the fresh root object and adds components and children;
// lifecycle steps run only after the whole tree is built.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build)
        : _name(std::move(name)), _build(std::make_shared<Builder>(std::move(build))) {}

    const std::string& name() const { return _name; }
    bool IsValid() const { return _build && *_build; }
    explicit operator bool() const { return IsValid(); }
    void Build(GameObject& root) const { (*_build)(root); }

private:
    std::string _name;
    std::shared_ptr<Builder> _build;
};

// Makes a copy of the template under `parent` (null: the active scene's root).
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
// The same, returning the root's component of type T (null when it has none).
template <class T>
T* Instantiate(const Template& original, Transform* parent = nullptr);

} // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T>
T* Instantiate(const Template& original, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace engine
