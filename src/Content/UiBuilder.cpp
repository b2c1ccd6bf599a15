/*
 * Creates interface objects with their components already set up, so template builders can
 * describe a layout in a few calls. Rect and Stretched make the objects, AddImage and AddText add
 * one graphic to an existing object, and MakeButton combines them.
 */
#include "Content/UiBuilder.h"

#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace UiBuilder {

engine::RectTransform* RectOf(engine::GameObject* go) {
    // Gives null for an object that has a plain Transform. Rect and Stretched use the result
    // unchecked because they create their objects with a RectTransform.
    return dynamic_cast<engine::RectTransform*>(go->transform());
}

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = RectOf(go);
    // With both anchors on one point the parent's size adds nothing, so the size delta is the real
    // size.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

engine::GameObject* Stretched(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->Stretch();
    return go;
}

engine::Image* AddImage(engine::GameObject* go, engine::Color color, const std::string& sprite) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    return image;
}

engine::Text* AddText(engine::GameObject* go, const std::string& text, float fontSize, engine::Color color) {
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // Text never takes taps, so a label lying over a button doesn't block it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& label,
                           engine::Color color) {
    auto* go = Rect(name, parent, anchor, size, position);
    AddImage(go, color);
    auto* button = go->AddComponent<engine::Button>();
    // The child's name is part of the contract: callers look the text up as "Label".
    AddText(Stretched("Label", go->transform()), label, 36);
    return button;
}

} // namespace UiBuilder
