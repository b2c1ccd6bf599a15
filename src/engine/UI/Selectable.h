#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UI/Graphic.h"

namespace engine {

class Image;

// Base of the controls: whether it takes input, and the graphic it shows.
class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Interactable, active and allowed by every canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    // The target graphic when it is an image.
    Image* image() const;
    void SetImage(Image* image);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
};

} // namespace engine
