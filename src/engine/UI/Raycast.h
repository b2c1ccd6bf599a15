#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Graphic;

// Finding interface graphics on the screen. Canvases stack by kind (world space
// at the bottom, then camera, then overlay), sort order, then the hierarchy
// (later over earlier); inside a canvas, later siblings and children draw over
// earlier ones. A press lands on what draws on top.
namespace UIRaycast {
// Every active graphic of the loaded scenes, bottom first (what the front end draws).
std::vector<Graphic*> GraphicsInDrawOrder();
// The graphics the pointer lands on at this screen point, topmost first: active,
// raycast targets, not under a canvas group that lets the pointer through.
std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
GameObject* RaycastTop(Vector2 screenPoint);
} // namespace UIRaycast

} // namespace engine
