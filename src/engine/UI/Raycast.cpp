#include "engine/UI/Raycast.h"

#include <algorithm>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/LiveComponents.h"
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
    struct Root {
        int layer;
        int order;
        std::vector<std::size_t> place; // equal layers and orders keep the hierarchy's order
        Canvas* canvas;
    };
    std::vector<Root> roots;
    for (Canvas* c : LiveComponents<Canvas>::Current().Items())
        if (IsFoundInScenes(c) && c->isRootCanvas())
            roots.push_back({ModeLayer(c->renderMode()), c->sortingOrder(), {}, c});
    if (roots.size() > 1)
        for (Root& r : roots)
            r.place = HierarchyOrderKey(r.canvas->gameObject());
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return std::tie(a.layer, a.order, a.place) < std::tie(b.layer, b.order, b.place);
    });
    std::vector<Graphic*> out;
    for (const Root& r : roots)
        for (Graphic* g : r.canvas->gameObject()->GetComponentsInChildren<Graphic>())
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
