/*
 * Plain value type for layout and screen rectangles, with y growing upwards and no normalising of
 * negative sizes.
 */
#pragma once
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside; a negative width or height contains no point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Exact float comparison, with no tolerance.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace engine
