#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace CheatMenu {

// The few shapes the overlay's templates are made of.
namespace UiFactory {

// A rectangle under `parent`, anchored and pivoted at `anchor` (0..1 of the
// parent), `size` in canvas units, `position` from the anchor.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position = {});
// A rectangle that fills its parent.
engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);
engine::Image* AddImage(engine::GameObject* go, engine::Color color);
// A label that lets the pointer through to what it sits on.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, const std::string& text, float fontSize);
// A rectangle with a background image, a button and a label filling it.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& label,
                           engine::Color color);

// The same look for an on/off switch.
engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& label,
                           engine::Color color);

} // namespace UiFactory

} // namespace CheatMenu
