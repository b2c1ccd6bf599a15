#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Fades and gates everything under its object: alpha multiplies down the tree;
// with interactable off nothing under it takes input (presses still land on it
// and go no further); with blocksRaycasts off the pointer passes through.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    // Stops the groups above from counting.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    // What the groups on `go` and above it allow.
    static float GroupAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
