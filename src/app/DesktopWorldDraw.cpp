/*
 * Projects the scene into flat triangles, with no depth buffer. The sky band comes first, then a
 * ground band if the main camera is above height 0 and the horizon lies inside the window, then
 * one item for each renderer that shows, sorted far to near. The shape helpers fill an item
 * through Projector, which maps world points to window pixels and refuses those nearer than the
 * near plane. An item left without vertices is not listed, and without a main camera only the sky
 * is drawn.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "app/DesktopDrawList.h"
#include "engine/FindObjects.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Transform.h"

// The scene under the interface, drawn as simple shaded shapes: each renderer
// shows as its primitive (a body as a capsule), placed, turned and scaled by its
// transform and seen through the main camera.
namespace app {
namespace {
using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color kDefaultSky{0.42f, 0.68f, 0.95f, 1};
const Color kGround{0.46f, 0.62f, 0.36f, 1};
const Color kUnlit{0.7f, 0.7f, 0.7f, 1};
constexpr float kPi = engine::Mathf::PI;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Light above 1 brightens, so the channels are clamped; alpha passes through unchanged.
Color Shade(Color c, float light) {
    using engine::Mathf::Clamp01;
    return {Clamp01(c.r * light), Clamp01(c.g * light), Clamp01(c.b * light), c.a};
}

// Lambert with an ambient floor, so faces turned from the light stay readable.
float Lambert(Vector3 normal) {
    static const Vector3 light = Vector3(0.35f, 1.0f, -0.45f).normalized();
    // Gives 1 for a face square to the light, falling to 0.5 for one edge-on to it or turned away.
    return 0.5f + 0.5f * std::max(0.0f, Vector3::Dot(normal.normalized(), light));
}

Color SkyColor() {
    auto sky = engine::RenderSettings::skybox();
    if (!sky)
        return kDefaultSky;
    // The first of these properties that the material has wins, so their order matters.
    for (const char* property : {"_Color", "_SkyTint", "_Tint"})
        if (sky->HasProperty(property))
            return sky->GetColor(property);
    return kDefaultSky;
}

void AddTriangle(DrawItem& item, DrawVertex a, DrawVertex b, DrawVertex c) {
    item.vertices.push_back(a);
    item.vertices.push_back(b);
    item.vertices.push_back(c);
}

// The corners must run round the quad in order, because both triangles share the diagonal from
// v[0] to v[2].
void AddQuad(DrawItem& item, const std::array<DrawVertex, 4>& v) {
    AddTriangle(item, v[0], v[1], v[2]);
    AddTriangle(item, v[0], v[2], v[3]);
}

// A screen band from `top` to `bottom` (window pixels), shaded from one colour to another.
DrawItem Band(const char* source, float width, float top, float bottom, Color upper, Color lower) {
    DrawItem item;
    item.kind = DrawItem::Kind::Triangles;
    item.source = source;
    AddQuad(item, {DrawVertex{0, top, upper}, DrawVertex{width, top, upper}, DrawVertex{width, bottom, lower},
                   DrawVertex{0, bottom, lower}});
    return item;
}

struct Projector {
    const engine::Camera* camera;
    float height;
    // False behind the near plane: such shapes are left out rather than smeared
    // across the screen.
    bool Project(Vector3 world, DrawVertex& out, Color color) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        if (s.z < camera->nearClipPlane())
            return false;
        // Screen y runs up from the bottom, so it is flipped into window pixels here.
        out = {s.x, height - s.y, color};
        return true;
    }
};

// Where the ground meets the sky, in window pixels from the top.
float Horizon(const engine::Camera& camera, float height) {
    const engine::Transform* t = camera.transform();
    Vector3 forward = t->forward();
    Vector3 flat(forward.x, 0, forward.z);
    // Looking straight up or down leaves no heading to follow. Looking down returns 0, so ground
    // fills the window; looking up returns the full height, which means no ground.
    if (flat.magnitude() < 1e-3f)
        return forward.y < 0 ? 0 : height;
    // Picks a point level ahead at 95% of the far clip distance, drops it to ground height 0 and
    // takes its place on the screen as the horizon. With a far plane at 1000, that point is 950
    // units away.
    Vector3 far = t->position() + flat.normalized() * (camera.farClipPlane() * 0.95f);
    far.y = 0;
    Vector3 s = camera.WorldToScreenPoint(far);
    if (s.z < camera.nearClipPlane())
        return height;
    // Clamped so that the ground band never starts outside the window; a result equal to the
    // height tells AddWorld to draw none.
    return std::clamp(height - s.y, 0.0f, height);
}

void AddBox(DrawItem& item, const engine::Transform& t, Color color, const Projector& p) {
    std::array<Vector3, 8> corners;
    // Bits 0, 1 and 2 of the index choose the positive side on x, y and z: corner 5, binary 101,
    // is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        corners[i] = t.TransformPoint({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Each row holds the corners that share one side, in the order -x, +x, -y, +y, -z, +z, listed
    // round the face as AddQuad needs them.
    static constexpr int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                        {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const Vector3 center = t.position();
    const Vector3 eye = p.camera->transform()->position();
    for (const auto& face : faces) {
        Vector3 mid = (corners[face[0]] + corners[face[1]] + corners[face[2]] + corners[face[3]]) / 4.0f;
        Vector3 normal = mid - center; // along the face's normal, whatever the scale
        // Skips a face that a zero scale has squashed onto the centre, and a face turned away from
        // the eye. The faces left on a convex box cannot cover one another, so they need no
        // sorting.
        if (normal.sqrMagnitude() < 1e-12f || Vector3::Dot(normal, eye - mid) <= 0)
            continue;
        Color shaded = Shade(color, Lambert(normal));
        std::array<DrawVertex, 4> v;
        bool visible = true;
        // One corner that fails to project drops the whole face; the box's other faces can still
        // be drawn.
        for (int k = 0; k < 4; ++k)
            visible = visible && p.Project(corners[face[k]], v[k], shaded);
        if (visible)
            AddQuad(item, v);
    }
}

// Averages the light on both sides, so the shade does not depend on which side the camera sees. A
// single corner that fails to project drops the whole plane.
void AddPlane(DrawItem& item, const engine::Transform& t, Color color, const Projector& p) {
    // A 10 by 10 plane, seen from either side.
    Color shaded = Shade(color, Lambert(t.up()) * 0.5f + Lambert(-t.up()) * 0.5f);
    const Vector3 local[4] = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    std::array<DrawVertex, 4> v;
    for (int k = 0; k < 4; ++k)
        if (!p.Project(t.TransformPoint(local[k]), v[k], shaded))
            return;
    AddQuad(item, v);
}

// A capsule seen side on: two round ends joined, lit in the middle and darker at
// the rim. A sphere is one with both ends at its centre.
void AddCapsule(DrawItem& item, Vector3 a, Vector3 b, float radius, Color color, const Projector& p) {
    DrawVertex pa, pb, edge;
    if (!p.Project(a, pa, color) || !p.Project(b, pb, color) ||
        !p.Project(a + p.camera->transform()->right() * radius, edge, color))
        return;
    // The edge point lies one radius from the first end along the camera's right, so its distance
    // on the screen is the radius in pixels. Both ends use this one value, even when one is
    // farther away.
    float r = Vector2::Distance({pa.x, pa.y}, {edge.x, edge.y});
    if (r < 0.5f)
        return;
    float angle = std::atan2(pb.y - pa.y, pb.x - pa.x);
    // Ends that nearly coincide, as a sphere's do, give no usable direction, so a fixed upright
    // angle stands in.
    if (std::hypot(pb.x - pa.x, pb.y - pa.y) < 0.5f)
        angle = -kPi / 2;
    constexpr int kSteps = 12;
    Color rim = Shade(color, 0.62f);
    std::vector<DrawVertex> outline;
    for (int end = 0; end < 2; ++end) {
        const DrawVertex& c = end == 0 ? pb : pa;
        // Each end gets a half circle of 13 points facing away from the other end. The one round
        // pb runs from angle - 90 to angle + 90 degrees and the one round pa carries on from
        // there, so the 26 points go once round the outline.
        float start = angle - kPi / 2 + end * kPi;
        for (int k = 0; k <= kSteps; ++k) {
            float t = start + kPi * static_cast<float>(k) / kSteps;
            outline.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t), rim});
        }
    }
    DrawVertex mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, Shade(color, 1.1f)};
    // Fans out from the bright middle to the darker rim; the modulo joins the last point back to
    // the first and closes the shape.
    for (std::size_t k = 0; k < outline.size(); ++k)
        AddTriangle(item, mid, outline[k], outline[(k + 1) % outline.size()]);
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

} // namespace

void AddWorld(DrawList& list, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Color sky = SkyColor();
    // Covers the full window height, so it is also the backdrop wherever no ground is drawn.
    list.push_back(Band("Sky", w, 0, h, sky, Mix(sky, Color::white(), 0.45f)));

    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Transform* eye = camera->transform();
    if (eye->position().y > 0) {
        float horizon = Horizon(*camera, h);
        if (horizon < h)
            list.push_back(Band("Ground", w, horizon, h, Mix(kGround, sky, 0.3f), Shade(kGround, 0.8f)));
    }

    // Keeps the sort depth beside the item, which has no field for it. The sort is stable, so
    // shapes of equal depth stay in the order they were found.
    struct Shape {
        float depth;
        DrawItem item;
    };
    std::vector<Shape> shapes;
    const Projector projector{camera, h};
    for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>()) {
        if (!renderer->isActiveAndEnabled())
            continue;
        auto material = renderer->material();
        Color color = material ? material->color() : kUnlit;
        if (color.a <= 0)
            continue;
        const engine::Transform& t = *renderer->transform();
        // Depth is measured along the view direction, not in a straight line: for a camera at the
        // origin looking along +z, an object at (3, 0, 4) has depth 4, not 5. It serves both to
        // skip objects before the near plane and to sort the rest.
        Shape shape{Vector3::Dot(t.position() - eye->position(), eye->forward()), {}};
        if (shape.depth < camera->nearClipPlane())
            continue;
        shape.item.kind = DrawItem::Kind::Triangles;
        shape.item.source = renderer->gameObject()->name();
        Vector3 scale = t.lossyScale();
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(renderer)) {
            switch (mesh->shape()) {
            case engine::PrimitiveShape::Box:
                AddBox(shape.item, t, color, projector);
                break;
            case engine::PrimitiveShape::Plane:
                AddPlane(shape.item, t, color, projector);
                break;
            case engine::PrimitiveShape::Sphere:
                // Both ends sit at the centre and the largest axis sets the radius: a scale of (1,
                // 2, 1) draws a circle of radius 1.
                AddCapsule(shape.item, t.position(), t.position(),
                           0.5f * std::max(std::fabs(scale.y), MaxAbs(scale.x, scale.z)), color, projector);
                break;
            case engine::PrimitiveShape::Capsule:
                // The points are the centres of the round ends, and the radius reaches beyond
                // them: at scale 1 the capsule is 2 units high and 1 wide.
                AddCapsule(shape.item, t.TransformPoint({0, -0.5f, 0}), t.TransformPoint({0, 0.5f, 0}),
                           0.5f * MaxAbs(scale.x, scale.z), color, projector);
                break;
            }
        } else {
            // A body: a capsule standing on its origin, about a person's height.
            AddCapsule(shape.item, t.TransformPoint({0, 0.3f, 0}), t.TransformPoint({0, 1.2f, 0}),
                       0.3f * MaxAbs(scale.x, scale.z), color, projector);
        }
        if (!shape.item.vertices.empty())
            shapes.push_back(std::move(shape));
    }
    // Far first, so nearer shapes cover them.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const Shape& a, const Shape& b) { return a.depth > b.depth; });
    for (auto& s : shapes)
        list.push_back(std::move(s.item));
}

} // namespace app
