/*
 * Converts gameplay quantities with factors taken from the shared configuration, and maps between
 * reward and currency kinds. The configuration is fetched through AllServices at each call, and a
 * missing StaticDataService raises std::logic_error. The one piece of state is a replaceable
 * modifier source, which the player-specific HeightToMass consults before it looks at the
 * character's own plank.
 */
#include "Scripts/Helpers/ConvertHelper.h"

#include "Scripts/BoosterPlank/MassEarnBoosterPlankController.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Screens/ScreensService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/Player/Modules/PlayerBoosterPlanks.h"
#include "Scripts/Player/PlayerController.h"

namespace {
const MainGameConfig& Config() {
    auto* staticData = AllServices::Container().Single<StaticDataService>();
    if (!staticData)
        throw std::logic_error("ConvertHelper: no StaticDataService is registered");
    return staticData->MainGameConfig();
}
const PlayersConfig& Players() {
    return Config().playersConfig;
}
} // namespace

float ConvertHelper::MassToHeight(float mass) {
    return Players().massToHeightModifier * mass;
}

float ConvertHelper::HeightToMass(float height) {
    return height / Players().massToHeightModifier;
}

float ConvertHelper::HeightToMass(float height, const PlayerController* playerController) {
    float modifier = 1;
    // A set source takes over completely and is called even for a null character. Otherwise the
    // modifier stays 1 unless the whole chain holds: a character, its plank module and a current
    // plank that earns mass.
    if (auto& source = plankMassModifierSource())
        modifier = source(playerController);
    else if (playerController)
        if (auto* planks = playerController->Modules().Single<PlayerBoosterPlanks>())
            if (auto* massEarn = dynamic_cast<const MassEarnBoosterPlankController*>(
                    planks->CurrentBoosterPlankController()))
                modifier = massEarn->MassModifier();
    // With massToHeightModifier 0.5 and a plank modifier of 2, height 10 gives 10 / 0.5 * 2 = 40.
    return height / Players().massToHeightModifier * modifier;
}

// Uses the overload without a character, so a plank's mass bonus does not raise the money.
float ConvertHelper::HeightToMoney(float height) {
    return HeightToMass(height) * Players().massToMoneyModifier;
}

float ConvertHelper::MeterToFeet(float meter) {
    return Players().meterToFeetModifier * meter;
}

engine::Vector2 ConvertHelper::ViewportToRectPos(engine::Vector3 pos) {
    auto* screens = AllServices::Container().Single<ScreensService>();
    engine::Vector2 size = screens ? screens->CanvasSize() : engine::Vector2{};
    // The origin moves from the corner to the canvas centre, then down by half the banner: on a
    // canvas 1920 high with a banner of 100, y = 0.5 gives 960 - 960 - 50 = -50.
    return {pos.x * size.x - size.x / 2, pos.y * size.y - size.y / 2 - Config().adBannerPlaceSize / 2};
}

CurrencyID ConvertHelper::ToCurrencyID(RewardType rewardType) {
    switch (rewardType) {
    case RewardType::Money:
        return CurrencyID::Money;
    case RewardType::Tickets:
        return CurrencyID::Tickets;
    default:
        return CurrencyID::Unknown;
    }
}

RewardType ConvertHelper::ToRewardType(CurrencyID currencyID) {
    switch (currencyID) {
    case CurrencyID::Money:
        return RewardType::Money;
    case CurrencyID::Tickets:
        return RewardType::Tickets;
    default:
        return RewardType::Unknown;
    }
}

void ConvertHelper::SetPlankMassModifierSource(PlankMassModifierSource source) {
    plankMassModifierSource() = std::move(source);
}

// The local static is built on first use and shared by every caller; it starts empty, which
// selects the plank lookup.
ConvertHelper::PlankMassModifierSource& ConvertHelper::plankMassModifierSource() {
    static PlankMassModifierSource source;
    return source;
}
