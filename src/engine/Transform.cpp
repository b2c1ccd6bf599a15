/*
 * Works out world position, rotation and scale on demand by walking up the parents; only local
 * values are stored, so moving a parent moves its subtree with nothing to refresh. It also edits
 * the tree: a parent's child list, or the scene's root list, owns each object, and reordering or
 * reparenting moves that ownership.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    _localRotation = _parent ? _parent->rotation().inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and takes no account of rotation, so it is only approximate under a
    // rotated parent with uneven scale.
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move, and the same again in each ancestor. With scale 2, no
    // rotation and position 5, a local x of 3 gives 3 * 2 + 5 = 11.
    Vector3 p = _localRotation * Vector3::Scale(local, _localScale) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the ancestors first, then this transform's steps in reverse order: 11 - 5 = 6, and 6
    // / 2 = 3.
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = _localRotation.inverse() * (p - _localPosition);
    // A zero scale flattens its axis, so the local value cannot be recovered; 0 stands in for it
    // and avoids a division by zero.
    auto safe = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safe(p.x, _localScale.x), safe(p.y, _localScale.y), safe(p.z, _localScale.z)};
}

void Transform::LookAt(Vector3 worldTarget) {
    Vector3 dir = worldTarget - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() > 0)
        SetRotation(Quaternion::LookRotation(dir));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return _children[static_cast<std::size_t>(index)]->transform();
}

// Goes down one level per name and takes the first living child that matches; a name with no match
// ends the walk with null. For "a/b" it finds a among the children, then b among the children of
// a.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& child : current->_children)
            if (child->IsAlive() && child->name() == part) {
                next = child->transform();
                break;
            }
        current = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which SetParent relies on to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : gameObject()->scene()->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject())
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : gameObject()->scene()->_roots;
    int current = GetSiblingIndex();
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // Clamped after the removal, so the index refers to the list without this object. In a list of
    // three, index 5 becomes 2, which puts the object at the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    const auto& list = _parent ? _parent->_children : gameObject()->scene()->_roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent)
        return;
    // Such a move would close a loop in the tree, and walks up the parents, such as root(), would
    // never end.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot parent '" + name() + "' under its own descendant '" + newParent->name() + "'");
        return;
    }
    GameObject* go = gameObject();
    // This and the world values below are worked out through the old parent, so they must be taken
    // before the links change.
    bool wasActive = go->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = go->scene();

    auto& from = _parent ? _parent->_children : scene->_roots;
    std::unique_ptr<GameObject> owned;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == go) {
            owned = std::move(*it);
            from.erase(it);
            break;
        }
    // Leaves before _parent changes, so an object missing from the expected list keeps its links.
    if (!owned)
        return;

    _parent = newParent;
    ++GameObject::s_hierarchyVersion;
    if (newParent) {
        go->_scene = nullptr;
        newParent->_children.push_back(std::move(owned));
    } else {
        go->_scene = scene;
        scene->_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        // The setters convert through _parent, which by now is the new parent, so the old world
        // values become local ones in its space.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's scale
        // is 0, the world scale is taken over as it is.
        auto safe = [](float v, float s) { return s != 0.0f ? v / s : v; };
        _localScale = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                       safe(worldScale.z, parentScale.z)};
    }

    bool isActive = go->activeInHierarchy();
    // Passed on only when the effective state flips, as when an active object moves under an
    // inactive parent.
    if (wasActive != isActive)
        go->PropagateActivation(isActive);
}

} // namespace engine
