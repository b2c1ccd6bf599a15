#pragma once

class PlayerController;
class StaticDataService;
struct PlayersConfig;

// Base of every character module: a plain object owned by its controller.
class PlayerModule {
public:
    explicit PlayerModule(PlayerController* playerController);
    virtual ~PlayerModule() = default;
    PlayerModule(const PlayerModule&) = delete;
    PlayerModule& operator=(const PlayerModule&) = delete;

    virtual void Init();
    // Runs when the character's object is destroyed.
    virtual void Teardown() {}

    PlayerController* playerController;
    PlayersConfig* playersConfig;
    StaticDataService* dataService;
    bool isInitialized = false;
};
