/*
 * Turns the engine's graphics into draw items, keeping the engine's order so that list order alone
 * decides what covers what. A graphic is skipped when it has no canvas, is fully transparent, or
 * lies outside the window or behind its world-space camera. The rest get a box in window pixels
 * and a colour. A text becomes one Text item; anything else becomes a Rect, followed by a
 * SpriteLabel when an image names a sprite and its box has room.
 */
#include <algorithm>
#include <cmath>

#include "app/DesktopDrawList.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Raycast.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Text.h"

// The interface as the engine lays it out: images as coloured rectangles, texts
// as labels, each at its screen rectangle, in the engine's drawing order.
namespace app {
namespace {
using engine::Color;

constexpr float kSpriteLabelPixels = 12;
const Color kSpriteLabelColor{0.1f, 0.1f, 0.1f, 0.55f};

// A control that takes no input shows its graphic greyed, as phones show it.
bool Greyed(const engine::Graphic& g) {
    // Climbs from the graphic to the first control that draws it: one that targets this graphic,
    // or one without a target on the graphic's own object. A caption inside a button that targets
    // its background matches neither, so it keeps its colour.
    for (engine::Transform* t = g.transform(); t; t = t->parent())
        for (engine::Selectable* s : t->gameObject()->GetComponents<engine::Selectable>()) {
            bool drawsThis = s->targetGraphic() == &g || (!s->targetGraphic() && t == g.transform());
            if (drawsThis)
                return !s->IsInteractable();
        }
    return false;
}

Color Grey(Color c) {
    float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Pulls each channel 70% of the way to the luma, then darkens it. Pure red has a luma of 0.3
    // and becomes about (0.36, 0.15, 0.15).
    auto fade = [luma](float v) { return (v * 0.3f + luma * 0.7f) * 0.7f; };
    return {fade(c.r), fade(c.g), fade(c.b), c.a * 0.8f};
}

// World-space canvases show only in front of their camera.
bool InFrontOfCamera(engine::Canvas& root, const engine::RectTransform& rt) {
    if (root.renderMode() != engine::RenderMode::WorldSpace)
        return true;
    engine::Camera* camera = root.worldCamera() ? root.worldCamera() : engine::Camera::main();
    // Tests the graphic's own position, so graphics of one canvas can differ. With no camera at
    // all, nothing on a world-space canvas shows.
    return camera && camera->WorldToScreenPoint(rt.position()).z >= camera->nearClipPlane();
}

std::string ShownText(const engine::Text& text) {
    if (!text.richText())
        return text.text();
    std::string out;
    for (const auto& run : text.Runs()) {
        if (run.kind == engine::TextRun::Kind::Text)
            out += run.text;
        else if (!run.spriteName.empty())
            out += "[" + run.spriteName + "]";
        else
            out += "\u25CF"; // an inline sprite with no picture: a dot where it sits
    }
    return out;
}

} // namespace

void AddInterface(DrawList& list, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (engine::Graphic* g : engine::UIRaycast::GraphicsInDrawOrder()) {
        engine::RectTransform* rt = g->rectTransform();
        engine::Canvas* canvas = g->canvas();
        if (!rt || !canvas)
            continue;
        engine::Canvas* root = canvas->rootCanvas();
        if (!InFrontOfCamera(*root, *rt))
            continue;
        float alpha = g->VisibleAlpha();
        engine::Rect screen = rt->GetScreenRect();
        if (alpha <= 0 || screen.width <= 0 || screen.height <= 0)
            continue;
        // The engine's rectangle starts at its bottom edge and the box at its top: in a window 600
        // high, a rectangle at y = 100 with height 50 gets a top of 450.
        DrawRect box{screen.x, h - (screen.y + screen.height), screen.width, screen.height};
        if (box.x > w || box.y > h || box.x + box.width < 0 || box.y + box.height < 0)
            continue;
        Color color = g->color();
        // Replaces the colour's own alpha instead of multiplying it; Grey then scales the result
        // by 0.8.
        color.a = alpha;
        if (Greyed(*g))
            color = Grey(color);
        const std::string& source = g->gameObject()->name();

        if (auto* text = dynamic_cast<engine::Text*>(g)) {
            engine::Rect local = rt->rect();
            // Screen height over local height is the whole scale from layout units to pixels: a
            // box 50 units high that covers 100 pixels doubles the font size. A box without local
            // height falls back to the canvas's scale.
            float scale = local.height > 0 ? screen.height / local.height : canvas->scaleFactor();
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.rect = box;
            item.color = color;
            item.text = ShownText(*text);
            item.fontPixels = text->fontSize() * scale;
            item.source = source;
            if (!item.text.empty() && item.fontPixels >= 1)
                list.push_back(std::move(item));
            continue;
        }

        DrawItem fill;
        fill.kind = DrawItem::Kind::Rect;
        fill.rect = box;
        fill.color = color;
        fill.source = source;
        auto* image = dynamic_cast<engine::Image*>(g);
        if (image && image->type() == engine::ImageType::Filled)
            fill.rect.width *= image->fillAmount(); // fills from the left
        if (fill.rect.width > 0)
            list.push_back(fill);
        // Measured against the whole box, not the filled part, so a partly filled image keeps its
        // label in one place.
        if (image && !image->sprite().empty() && box.width >= 24 && box.height >= kSpriteLabelPixels) {
            DrawItem label;
            label.kind = DrawItem::Kind::SpriteLabel;
            label.rect = box;
            label.color = kSpriteLabelColor;
            label.color.a *= alpha;
            label.text = image->sprite();
            label.fontPixels = kSpriteLabelPixels;
            label.source = source;
            list.push_back(std::move(label));
        }
    }
}

} // namespace app
