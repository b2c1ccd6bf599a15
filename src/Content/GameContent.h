#pragma once

// The authored content: registers every template and scene of the game with the
// running engine. Call once after the engine starts, before loading the first scene.
namespace GameContent {

inline constexpr const char* FirstSceneName = "Boot";

void Register();

} // namespace GameContent
