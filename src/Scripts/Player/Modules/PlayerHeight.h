#pragma once
#include <memory>

#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "engine/Routine.h"

class CurrencyService;
class PendingGrant;

// The level's height: lift requests become timed height tweens that pay the lift's mass;
// a sale shrinks the character back.
class PlayerHeight : public AbstractPlayerHeight {
public:
    explicit PlayerHeight(PlayerController* playerController);

    float CurrentHeight() const override { return _currentHeight; }
    float LastMaxHeight() const override { return _lastMaxHeight; }
    bool IsCurrentlyHighestHeight() const override;
    bool IsResetting() const override { return _isResetting; }
    float Scale() const override;
    void ResetHeight() override;
    void AddHeight(bool isAuto) override;
    // Leaving the level settles the running lift or shrink as if it had ended.
    void Teardown() override;

    bool IsScaling() const { return _isScaling; }
    int ManualLiftsLeft() const { return _manualLiftsLeft; }

private:
    // One lift (amount > 0) or one shrink (amount <= 0).
    engine::Routine ScalingRoutine(float amount, float delay);
    void OnHeightStep(float value);
    float GainCurveX() const;
    bool IsLocal() const;
    // What the end of a routine books: a lift's mass and one more lift since the sale.
    void BookRoutineEnd(float amount);
    // The local player's running routine is owed to the saved game from here on: its end
    // height and its booking, paid once by the routine's end, the level going or a pause.
    std::shared_ptr<PendingGrant> OweRoutine(float endHeight, float amount);

    CurrencyService* _currencyService = nullptr;
    float _lastMaxHeight = 0;
    float _currentHeight = 0;
    bool _isScaling = false;
    bool _isResetting = false;
    int _manualLiftsLeft = 0;
    // Counts resets, so a routine started before the latest one knows it was overtaken.
    int _resetGeneration = 0;
    // The settlement of the local player's latest routine (claimed once it has ended) and the
    // height that routine ends at.
    std::shared_ptr<PendingGrant> _due;
    float _dueHeight = 0;
};
