/*
 * Builds UI objects in code. Rect and Stretched create an object with a RectTransform under a
 * parent, and the other builders put an image, text, button or toggle on such an object.
 * MakeButton and MakeToggle share LabelledBox and differ only in the component they add last.
 */
#include "Modules/CheatMenu/Utils/UiFactory.h"

#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace CheatMenu::UiFactory {

// Both anchors are the same point, so the size delta is the rectangle's actual size and not an
// offset from the parent's size. The pivot sits there too: anchor {1, 1} with position {-10, -10}
// keeps the top right corner 10 units inside the parent's.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    // The object was created with a RectTransform as its transform, so the cast needs no check.
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->Stretch();
    return rt;
}

engine::Image* AddImage(engine::GameObject* go, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, const std::string& text, float fontSize) {
    auto* label = Rect(name, parent, anchor, size, position)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetRaycastTarget(false);
    return label;
}

namespace {
// A coloured rectangle with a label filling it; returns the rectangle.
engine::RectTransform* LabelledBox(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                   engine::Vector2 size, engine::Vector2 position, const std::string& label,
                                   engine::Color color, engine::Image** image) {
    engine::RectTransform* rt = Rect(name, parent, anchor, size, position);
    *image = AddImage(rt->gameObject(), color);
    // The text goes on a child of its own, drawn over the background and resized with it.
    auto* text = Stretched("Label", rt)->gameObject()->AddComponent<engine::Text>();
    text->SetText(label);
    // The text scales with the box height only: a box 80 units high gets size 36. A long label
    // therefore needs a wider box.
    text->SetFontSize(size.y * 0.45f);
    // The label covers the whole box; leaving it out of raycasts makes the background image what
    // the pointer hits.
    text->SetRaycastTarget(false);
    return rt;
}
} // namespace

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& label,
                           engine::Color color) {
    engine::Image* image = nullptr;
    engine::RectTransform* rt = LabelledBox(name, parent, anchor, size, position, label, color, &image);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // LabelledBox has filled in the image through its last parameter by now, so the button gets
    // the box's own background.
    button->SetImage(image);
    return button;
}

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, const std::string& label,
                           engine::Color color) {
    engine::Image* image = nullptr;
    engine::RectTransform* rt = LabelledBox(name, parent, anchor, size, position, label, color, &image);
    auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetImage(image);
    return toggle;
}

} // namespace CheatMenu::UiFactory
