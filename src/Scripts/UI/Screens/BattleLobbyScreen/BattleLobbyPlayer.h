#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class BattlePlayerController;

// One side of the lobby's comparison: sport object, its mass and the lift time, each
// coloured by whether it beats the other side.
class BattleLobbyPlayer : public engine::Component {
public:
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<engine::Text> massText;
    engine::Ref<engine::Text> liftDurationText;

    void Init(BattlePlayerController* player, BattlePlayerController* otherPlayer);
};
