/*
 * Answers whether a control takes input and shows its target graphic as an image; SetImage and
 * SetTargetGraphic fill the same slot, so the later call wins.
 */
#include "engine/UI/Selectable.h"

#include "engine/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsAlive() && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(_targetGraphic.get());
}

void Selectable::SetImage(Image* image) {
    _targetGraphic = image;
}

} // namespace engine
