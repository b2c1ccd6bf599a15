#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
class Image;
class Transform;
class GameObject;
} // namespace engine
class BoosterPlankItem;

// The overhead canvas of a character.
class PlayerCanvas : public engine::Component {
public:
    engine::Ref<engine::Text> heightText;
    engine::Ref<engine::Text> nickText;
    engine::Ref<engine::GameObject> currentScoreObj;
    // The best-height marker.
    engine::Ref<engine::Transform> highScoreObj;
    // A bot's taunt.
    engine::Ref<engine::Image> phraseImage;
    engine::Ref<BoosterPlankItem> boosterPlank;
};
