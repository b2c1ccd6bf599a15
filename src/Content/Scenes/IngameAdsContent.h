#pragma once

namespace engine {
class Scene;
}

namespace Scenes {
// The level's in-world advert: the balloon group with the video surface and its cycle.
void BuildIngameAds(engine::Scene& scene);
} // namespace Scenes
