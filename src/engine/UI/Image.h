#pragma once
#include <string>

#include "engine/UI/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

// A sprite (by name; empty for none) in a rectangle; a filled image shows the
// share `fillAmount` of it.
class Image : public Graphic {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1;
};

} // namespace engine
