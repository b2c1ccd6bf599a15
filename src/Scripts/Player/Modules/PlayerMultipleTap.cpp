/*
 * Turns tapping into a speed value: OnTap adds to it, and each controller update drains it and
 * clamps it between 1 and PerformanceMax, so a burst of taps can exceed the ceiling only until the
 * next update.
 */
#include "Scripts/Player/Modules/PlayerMultipleTap.h"

#include <cmath>

#include "Scripts/Configs/PlayersConfig.h"
#include "Scripts/Player/PlayerController.h"
#include "engine/Math.h"
#include "engine/Time.h"

void PlayerMultipleTap::Init() {
    PlayerModule::Init();
    _decay = playerController->onUpdate.Connect([this] { PerformanceDecreasing(); });
}

void PlayerMultipleTap::OnTap() {
    if (playersConfig && std::isfinite(playersConfig->multiTapPerformancePerTap))
        _tapPerformance += playersConfig->multiTapPerformancePerTap;
}

float PlayerMultipleTap::SpeedModifier() const {
    return playerController->IsBot() ? 1.0f : 1.0f / _tapPerformance;
}

float PlayerMultipleTap::PerformanceMax() const {
    // Written as a negated >= so that NaN also falls back to 1.
    if (!playersConfig || !(playersConfig->multiTapPerformanceMax >= 1.0f) ||
        !std::isfinite(playersConfig->multiTapPerformanceMax))
        return 1.0f;
    return playersConfig->multiTapPerformanceMax;
}

void PlayerMultipleTap::PerformanceDecreasing() {
    if (!playersConfig)
        return;
    const float max = PerformanceMax();
    const engine::Vector2 bounds = playersConfig->multiTapPerformanceDecreasingBounds;
    const float t = engine::Mathf::InverseLerp(1.0f, max, _tapPerformance);
    // The drain grows with the speed: with max 3 and bounds 0.5 and 2.5, a value of 2 is halfway
    // and loses 1.5 a second.
    _tapPerformance -= engine::Time::deltaTime() * (bounds.x + t * (bounds.y - bounds.x));
    if (!std::isfinite(_tapPerformance))
        _tapPerformance = 1.0f;
    _tapPerformance = engine::Mathf::Clamp(_tapPerformance, 1.0f, max);
}
