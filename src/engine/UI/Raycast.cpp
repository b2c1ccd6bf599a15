#include "engine/UI/Raycast.h"

#include <algorithm>
#include <array>
#include <optional>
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

namespace {
// Whether the canvas groups on `go` and above let the pointer land, from the answer
// for its parent: CanvasGroup::BlocksRaycasts, one level at a time.
bool BlocksAt(const GameObject* go, bool parentBlocks) {
    bool blocks = true;
    bool ignoresParents = false;
    for (const auto& c : go->components())
        if (auto* g = c.get() != go->transform() && IsLiveComponent(c.get())
                          ? detail::ComponentCast<CanvasGroup>(c.get())
                          : nullptr;
            g && g->enabled()) {
            blocks = blocks && g->blocksRaycasts();
            ignoresParents = ignoresParents || g->ignoreParentGroups();
        }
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
    const auto& components = go->components();
    bool inside = false, measured = false;
    for (std::size_t i = components.size(); i-- > 0;) {
        Component* c = components[i].get();
        auto* g = c != rt && IsLiveComponent(c) ? detail::ComponentCast<Graphic>(c) : nullptr;
        if (!g || !g->raycastTarget() || !g->isActiveAndEnabled())
            continue;
        if (!measured) {
            inside = rt->ScreenRectOf(own, walk.root).Contains(walk.screenPoint);
            measured = true;
        }
        if (inside)
            return go;
    }
    return nullptr;
}

struct StackPlace {
    int layer;
    int order;
    std::size_t index; // in the live list: tells apart canvases on one object
    Canvas* canvas;
};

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
} // namespace

namespace {
GameObject* TopHitIn(Canvas* canvas, Vector2 screenPoint) {
    canvas->Refresh();
    GameObject* root = canvas->gameObject();
    const Transform* holder = root->transform()->parent();
    const bool blocks = !holder || CanvasGroup::BlocksRaycasts(holder->gameObject());
    return TopHitUnder(Walk{screenPoint, canvas}, root, blocks, Rect{});
}
} // namespace

GameObject* RaycastTop(Vector2 screenPoint) {
    // Root canvases from the top of the stack down, sorted on the stack when they are
    // few (they are: the screens' and the characters' labels), else picked one at a
    // time by walks of the live list: a press builds no lists on the heap.
    const auto& canvases = LiveComponents<Canvas>::Current().Items();
    constexpr std::size_t Few = 32;
    std::array<StackPlace, Few> few;
    std::size_t count = 0;
    for (std::size_t i = 0; i < canvases.size() && count <= Few; ++i) {
        Canvas* c = canvases[i];
        if (!IsFoundInScenes(c) || !c->isRootCanvas())
            continue;
        if (count < Few)
            few[count] = {ModeLayer(c->renderMode()), c->sortingOrder(), i, c};
        ++count;
    }
    if (count <= Few) {
        std::sort(few.begin(), few.begin() + static_cast<long>(count), DrawsBelow);
        for (std::size_t i = count; i-- > 0;)
            if (GameObject* hit = TopHitIn(few[i].canvas, screenPoint))
                return hit;
        return nullptr;
    }
    std::optional<StackPlace> above;
    for (;;) {
        std::optional<StackPlace> next;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            Canvas* c = canvases[i];
            if (!IsFoundInScenes(c) || !c->isRootCanvas())
                continue;
            StackPlace place{ModeLayer(c->renderMode()), c->sortingOrder(), i, c};
            if ((!above || DrawsBelow(place, *above)) && (!next || DrawsBelow(*next, place)))
                next = place;
        }
        if (!next)
            return nullptr;
        if (GameObject* hit = TopHitIn(next->canvas, screenPoint))
            return hit;
        above = next;
    }
}

} // namespace engine::UIRaycast
