#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// Small helpers for building interface objects in templates and scenes.
namespace UiBuilder {

// A rectangle under `parent` anchored at `anchor` (0..1 of the parent), `size` in
// canvas units, `position` from the anchor.
engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position = {});
// A rectangle that fills its parent.
engine::GameObject* Stretched(const std::string& name, engine::Transform* parent);
engine::Image* AddImage(engine::GameObject* go, engine::Color color, const std::string& sprite = "");
engine::Text* AddText(engine::GameObject* go, const std::string& text, float fontSize = 40,
                      engine::Color color = engine::Color::white());
// A rectangle with an image, a button and a label child named "Label".
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& label,
                           engine::Color color = {0.2f, 0.6f, 0.95f, 1});
engine::RectTransform* RectOf(engine::GameObject* go);

} // namespace UiBuilder
