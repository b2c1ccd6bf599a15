#pragma once
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"
#include "engine/Routine.h"

// The battle's height: one lift at a time, no queue, no reset and no mass.
class PlayerBattleHeight : public AbstractPlayerHeight {
public:
    using AbstractPlayerHeight::AbstractPlayerHeight;

    void Init() override;

    float CurrentHeight() const override { return _currentHeight; }
    float LastMaxHeight() const override { return 0; }
    bool IsCurrentlyHighestHeight() const override { return false; }
    bool IsResetting() const override { return false; }
    float Scale() const override;
    void ResetHeight() override {}
    // Dropped while a lift runs, manual and automatic alike.
    void AddHeight(bool isAuto) override;

    bool IsScaling() const { return _isScaling; }

private:
    engine::Routine ScalingRoutine(float amount, float delay);
    void OnHeightStep(float value);

    float _currentHeight = 0;
    bool _isScaling = false;
};
