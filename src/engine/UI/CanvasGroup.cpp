/*
 * Combines the canvas groups met on the way from an object up to its root: alphas multiply, and a
 * single refusal switches interaction or blocking off. Disabled groups are skipped, and a null
 * object meets no groups, so it gets alpha 1 and true.
 */
#include "engine/UI/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {
namespace {
// Visits the enabled groups from `go` upwards until one ignores its parents.
template <class F> void ForEachGroup(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        t->gameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
            if (!g->enabled())
                return;
            f(*g);
            stop = stop || g->ignoreParentGroups();
        });
        // Tested after the whole object, so the ignoring group itself still counts.
        if (stop)
            return;
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float alpha = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool blocks = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

} // namespace engine
