#pragma once
#include <memory>

#include "Scripts/Player/Modules/PlayerModule.h"
#include "engine/Event.h"

// The height of a character: the level's and the battle's implementations derive from it.
class AbstractPlayerHeight : public PlayerModule {
public:
    using PlayerModule::PlayerModule;

    // Creates the two events, so nothing can subscribe before the modules are initialised.
    void Init() override;

    virtual float CurrentHeight() const = 0;
    virtual float LastMaxHeight() const = 0;
    virtual bool IsCurrentlyHighestHeight() const = 0;
    virtual bool IsResetting() const = 0;
    virtual float Scale() const = 0;
    virtual void ResetHeight() = 0;
    virtual void AddHeight(bool isAuto) = 0;

    // Raised on every step of a height tween and when a reset starts.
    engine::Event<>& heightAdded();
    // Raised once when a lift or shrink tween starts.
    engine::Event<>& oneTimeHeightAdded();
    bool HasEvents() const { return _heightAdded != nullptr; }

protected:
    // Follows a height step: body scale, held objects, muscles and shadow, then heightAdded.
    void ApplyHeightStep() const;
    void RaiseHeightAdded() const;
    void RaiseOneTimeHeightAdded() const;

private:
    std::unique_ptr<engine::Event<>> _heightAdded;
    std::unique_ptr<engine::Event<>> _oneTimeHeightAdded;
};
