/*
 * Holds scene names as compile-time strings, for callers of SceneLoader to pass.
 */
#pragma once

// The game's scenes.
struct SceneName {
    static constexpr const char* levelSceneName = "Level";
    static constexpr const char* storeSceneName = "Store";
    static constexpr const char* battleSceneName = "Battle";
};
