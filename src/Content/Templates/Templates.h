#pragma once

class BoosterPlankItem;
namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace OstrelRoulette {
class RouletteManager;
} // namespace OstrelRoulette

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
// The toolkit's rate-us dialog and consent panel.
void RegisterToolkitTemplates();
// The player, its bodies and the sport objects it holds.
void RegisterPlayer();
void RegisterUpgradesScreen();
// The daily-reward calendar, its day items and the level-reward box.
void RegisterDailyRewardTemplates();
// The pooled particle effects.
void RegisterFxTemplates();
// The store screen, its category tabs and item cells.
void RegisterStoreTemplates();
// The booster offer pop-up.
void RegisterBoosterTemplates();
// The battle's participant and its lobby, battle and result screens.
void RegisterBattleTemplates();
// Lays a "no internet" cover over an advert button, shown while the device is offline and the
// button shows. `area` is what the cover spans when a press elsewhere than on the button itself
// starts its advert (the button's own rectangle when null).
void AddNoInternetLocker(engine::GameObject* adButton, engine::GameObject* area = nullptr);
// The bonus plank's button over a character's head (on its overhead canvas).
BoosterPlankItem* BuildBoosterPlankItem(engine::Transform* overheadCanvas);
// The multiplier roulette on `root`: an arc of slices with a sweeping arrow and its label; the
// result and decline buttons only when asked for. Templates "Roulette/CurvedRoulette" (no
// buttons) and "Roulette/RouletteDemo" (buttons and the logging demo).
OstrelRoulette::RouletteManager* BuildCurvedRoulette(engine::GameObject& root, bool withButtons);
void RegisterRouletteTemplates();
} // namespace Templates
