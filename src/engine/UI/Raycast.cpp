#include "engine/UI/Raycast.h"

#include <algorithm>

#include "engine/Engine.h"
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

// A root canvas's place in the stack of root canvases.
struct StackPlace {
    int layer;
    int order;
    std::size_t index; // in the live list: tells apart canvases on one object
    Canvas* canvas;
};

// The one order of root canvases, for drawing and pressing alike: kind, sort order,
// the hierarchy, then the order they were made.
bool DrawsBelow(const StackPlace& a, const StackPlace& b) {
    if (a.layer != b.layer)
        return a.layer < b.layer;
    if (a.order != b.order)
        return a.order < b.order;
    const GameObject* ga = a.canvas->gameObject();
    const GameObject* gb = b.canvas->gameObject();
    if (ga != gb)
        return ComesBeforeInHierarchy(ga, gb);
    return a.index < b.index;
}

// Fills `out` with the root canvases of the loaded scenes, bottom of the stack first.
void StackRootCanvases(std::vector<StackPlace>& out) {
    out.clear();
    const auto& canvases = LiveComponents<Canvas>::Current().Items();
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* c = canvases[i]; IsFoundInScenes(c) && c->isRootCanvas())
            out.push_back({ModeLayer(c->renderMode()), c->sortingOrder(), i, c});
    std::sort(out.begin(), out.end(), DrawsBelow);
}

// The stack a press sorts, kept per engine: once grown, a press builds nothing on the heap.
struct PressStack {
    std::vector<StackPlace> places;
};
} // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<StackPlace> roots;
    StackRootCanvases(roots);
    std::vector<Graphic*> out;
    for (const StackPlace& r : roots)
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

namespace {
// Whether the canvas groups on `go` and above let the pointer land, from the answer
// for its parent: CanvasGroup::BlocksRaycasts, one level at a time.
bool BlocksAt(const GameObject* go, bool parentBlocks) {
    bool blocks = true;
    bool ignoresParents = false;
    go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
        if (!g->enabled())
            return;
        blocks = blocks && g->blocksRaycasts();
        ignoresParents = ignoresParents || g->ignoreParentGroups();
    });
    return ignoresParents ? blocks : blocks && parentBlocks;
}

// What a walk down one root canvas's tree carries from a parent to its children.
struct Walk {
    Vector2 screenPoint;
    Canvas* root;
};

// The topmost hit under `go`: the draw order of GraphicsInDrawOrder walked backwards.
// `parentRect` is the parent's rect() (empty above a plain transform), so no
// rectangle asks its parents again.
GameObject* TopHitUnder(const Walk& walk, GameObject* go, bool parentBlocks, const Rect& parentRect) {
    if (!go->IsAlive() || !go->activeSelf())
        return nullptr;
    const bool blocks = BlocksAt(go, parentBlocks);
    auto* rt = detail::ComponentCast<RectTransform>(go->transform());
    const bool isRoot = go == walk.root->gameObject();
    const Rect own = !rt ? Rect{} : isRoot ? rt->rect() : rt->RectIn(parentRect);
    const Transform* t = go->transform();
    for (int i = t->childCount(); i-- > 0;)
        if (GameObject* hit = TopHitUnder(walk, t->GetChild(i)->gameObject(), blocks, own))
            return hit;
    if (!blocks || !rt)
        return nullptr;
    // The object takes the press when it has a live target graphic and the point is
    // inside its rectangle, measured once, at the first such graphic.
    bool inside = false;
    const bool hasTarget = go->ForEachComponent<Graphic>([&](Graphic* g) {
        if (!g->raycastTarget() || !g->isActiveAndEnabled())
            return false;
        inside = rt->ScreenRectOf(own, walk.root).Contains(walk.screenPoint);
        return true;
    });
    return hasTarget && inside ? go : nullptr;
}

GameObject* TopHitIn(Canvas* canvas, Vector2 screenPoint) {
    canvas->Refresh();
    GameObject* root = canvas->gameObject();
    const Transform* holder = root->transform()->parent();
    const bool blocks = !holder || CanvasGroup::BlocksRaycasts(holder->gameObject());
    return TopHitUnder(Walk{screenPoint, canvas}, root, blocks, Rect{});
}
} // namespace

GameObject* RaycastTop(Vector2 screenPoint) {
    std::vector<StackPlace>& stack = Engine::Instance().System<PressStack>().places;
    StackRootCanvases(stack);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (GameObject* hit = TopHitIn(it->canvas, screenPoint))
            return hit;
    return nullptr;
}

} // namespace engine::UIRaycast
