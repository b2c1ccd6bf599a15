/*
 * Declares a node of the object tree that stores only parent-relative values. World getters and
 * setters combine these with the chain of parents, so their cost grows with depth. Children are
 * held through their game objects, while the link upwards is a plain pointer that owns nothing.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Position, rotation and scale relative to the parent; owns the child objects.
class Transform : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    // Derived from the quaternion, so the angles read back can differ from those set and still
    // describe the same rotation.
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { _localRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // The delta is along the world axes and is not turned by this object's own rotation.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void LookAt(Vector3 worldTarget);

    Transform* parent() const { return _parent; }
    // Moves this object under `parent` (null: to its scene's root).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    // Counts the whole list, including children that Find skips because they are no longer alive.
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    friend class Engine;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    // Null for a root, whose siblings are then found in its scene's root list.
    Transform* _parent = nullptr;
    // Order matters: an entry's place here is its sibling index.
    std::vector<std::unique_ptr<GameObject>> _children;
};

} // namespace engine
