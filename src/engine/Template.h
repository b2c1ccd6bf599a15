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
    using RootMaker = GameObject* (*)(const std::string& name, Transform* parent);

    Template() = default;
    Template(std::string name, Builder build, RootMaker makeRoot = nullptr)
        : _name(std::move(name)), _build(std::make_shared<Builder>(std::move(build))), _makeRoot(makeRoot) {}
    // A template whose root has a transform of another kind (an interface rectangle).
    template <class TTransform> static Template WithRoot(std::string name, Builder build);

    const std::string& name() const { return _name; }
    bool IsValid() const { return _build && *_build; }
    explicit operator bool() const { return IsValid(); }
    void Build(GameObject& root) const { (*_build)(root); }
    // The fresh root object of a copy.
    GameObject* MakeRoot(Transform* parent) const;

private:
    std::string _name;
    std::shared_ptr<Builder> _build;
    RootMaker _makeRoot = nullptr;
};

// Makes a copy of the template under `parent` (null: the active scene's root).
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
// The same, returning the root's component of type T (null when it has none).
template <class T> T* Instantiate(const Template& original, Transform* parent = nullptr);

} // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class TTransform> Template Template::WithRoot(std::string name, Builder build) {
    return Template(std::move(name), std::move(build), [](const std::string& n, Transform* parent) {
        return GameObject::CreateWith<TTransform>(n, parent);
    });
}

template <class T> T* Instantiate(const Template& original, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace engine
