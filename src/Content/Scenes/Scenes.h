#pragma once

namespace engine {
class Scene;
}

// Builders of the game's scenes.
namespace Scenes {
// The first scene: the boot object, the persistent interface root with its holders,
// the advert countdown panel and the curtain.
void BuildBoot(engine::Scene& scene);
void BuildLevel(engine::Scene& scene);
void BuildStore(engine::Scene& scene);
void BuildBattle(engine::Scene& scene);
} // namespace Scenes
