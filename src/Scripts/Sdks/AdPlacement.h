/*
 * Keeps the advert placement names in one place as compile-time strings, rewarded ones first and
 * interstitial ones after, so that callers share one spelling. Being inline, each constant is a
 * single object across all the sources that include it.
 */
#pragma once

// The placement names of the game's adverts; the toolkit adds the type's prefix.
namespace AdPlacement {
// Rewarded.
inline constexpr const char* NextSportObject = "next_sport_object";
inline constexpr const char* BoosterMenu = "booster_menu";
inline constexpr const char* MultiplyMassSale = "multiply_mass_sale";
inline constexpr const char* BoosterOffer = "booster_offer";
inline constexpr const char* StoreItemStep = "store_item_step";
inline constexpr const char* StoreExtraMoney = "store_extra_money";
inline constexpr const char* Upgrade = "upgrade";
inline constexpr const char* BattleSkip = "battle_skip";
inline constexpr const char* BattleRestart = "battle_restart";
inline constexpr const char* BattleExtraMass = "battle_extra_mass";
inline constexpr const char* BoosterOverheadPlankOffer = "booster_overhead_plank_offer";
// The one value here that is not in snake_case; altering its case would make it a different name.
inline constexpr const char* OnRoulette = "OnRoulette";
// Interstitial.
inline constexpr const char* InMiddleGame = "in_middle_game";
inline constexpr const char* ReturnToMenu = "return_to_menu";
inline constexpr const char* OpenIngamePopup = "open_ingame_popup";
} // namespace AdPlacement
