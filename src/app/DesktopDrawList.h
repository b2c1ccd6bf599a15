#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace app {

// Window pixels with the origin at the top left, as the window draws them.
struct DrawRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DrawVertex {
    float x = 0, y = 0;
    engine::Color color;
};

// One thing the window draws: coloured triangles (sky, ground, shaded shapes),
// a filled rectangle (an image), a text, or the small name label of a sprite that
// has no picture. Items draw in list order.
struct DrawItem {
    enum class Kind { Triangles, Rect, Text, SpriteLabel };
    Kind kind = Kind::Rect;
    std::vector<DrawVertex> vertices; // Triangles: three for each triangle
    DrawRect rect;                    // Rect, Text, SpriteLabel: the box it fills or is centred in
    engine::Color color;
    std::string text;
    float fontPixels = 0;
    std::string source; // the object's name, for tests and for finding what is drawn where
};

using DrawList = std::vector<DrawItem>;

// What the engine's state shows on a window of `width` by `height` pixels: the
// sky, the ground, every renderer, then the interface canvases bottom first.
DrawList CollectDrawList(int width, int height);

// The part of it under the interface.
void AddWorld(DrawList& list, int width, int height);
// Every canvas: world-space ones through their camera, then the screen canvases
// in sorting order.
void AddInterface(DrawList& list, int width, int height);

} // namespace app
