#pragma once

class PlayerController;

// What a level character asks of the level's conductor; the level scene's manager
// implements it and the characters find it in the scene.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    virtual PlayerController* LocalPlayer() const = 0;
    // Tints the sky by the local player's height.
    virtual void UpdateSkybox() = 0;
};
