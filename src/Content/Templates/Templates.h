#pragma once

// One registration function per group of templates; GameContent::Register calls them all.
namespace Templates {
void RegisterCurtain();
// The advert countdown screen.
void RegisterAdsTemplates();
// The flying reward icon.
void RegisterRewardTemplates();
// The in-game screen, its sport-object cards, booster buttons, mass labels and tap effect.
void RegisterInGameScreen();
void RegisterTutorialHand();
void RegisterLoadingScreen();
// The player, its bodies and the sport objects it holds.
void RegisterPlayer();
void RegisterUpgradesScreen();
} // namespace Templates
