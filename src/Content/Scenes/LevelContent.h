#pragma once

namespace engine {
class Scene;
}

namespace Scenes {
// The level's conductor and its sky, wired to the holders the level scene placed.
void BuildLevelContent(engine::Scene& scene);
} // namespace Scenes
