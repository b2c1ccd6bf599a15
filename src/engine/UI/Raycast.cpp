#include "engine/UI/Raycast.h"

#include <algorithm>

#include "engine/FindObjects.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace engine::UIRaycast {
namespace {
int ModeLayer(RenderMode mode) {
    switch (mode) {
    case RenderMode::WorldSpace:
        return 0;
    case RenderMode::ScreenSpaceCamera:
        return 1;
    case RenderMode::ScreenSpaceOverlay:
        return 2;
    }
    return 2;
}
} // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        int la = ModeLayer(a->renderMode()), lb = ModeLayer(b->renderMode());
        return la != lb ? la < lb : a->sortingOrder() < b->sortingOrder();
    });
    std::vector<Graphic*> out;
    for (Canvas* c : roots)
        for (Graphic* g : c->gameObject()->GetComponentsInChildren<Graphic>())
            if (g->isActiveAndEnabled())
                out.push_back(g);
    return out;
}

std::vector<Graphic*> RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Graphic* g : GraphicsInDrawOrder()) {
        RectTransform* rt = g->rectTransform();
        if (!rt || !g->raycastTarget() || !CanvasGroup::BlocksRaycasts(g->gameObject()))
            continue;
        if (rt->GetScreenRect().Contains(screenPoint))
            hits.push_back(g);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* RaycastTop(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

} // namespace engine::UIRaycast
