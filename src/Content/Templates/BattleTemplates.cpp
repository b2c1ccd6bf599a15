/*
 * Builds the battle's character and its three screens: lobby, fight and result. Each builder
 * receives an empty root, adds the controlling component, creates the child widgets and stores
 * pointers to them in that component's fields. Sibling order matters throughout, because later
 * children are drawn above earlier ones and take the pointer first. The result screen also
 * contains a roulette whose slices are laid out from the arrow's own slot edges. The registration
 * function at the end ties each builder to the name it is requested by.
 */
#include <string>
#include <vector>

#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Modules/Roulette/Arrow.h"
#include "Modules/Roulette/RouletteElement.h"
#include "Modules/Roulette/RouletteManager.h"
#include "Modules/Roulette/SimpleRoulette.h"
#include "Scripts/Battle/BattlePlayerController.h"
#include "Scripts/Player/Canvas/PlayerCanvas.h"
#include "Scripts/Player/PlayerReferences.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyPlayer.h"
#include "Scripts/UI/Screens/BattleLobbyScreen/BattleLobbyScreen.h"
#include "Scripts/UI/Screens/BattleResultScreen/BattleResultScreen.h"
#include "Scripts/UI/Screens/BattleScreen/BattleScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
const engine::Color Panel{0.12f, 0.16f, 0.28f, 0.9f};
const engine::Color Cover{0.07f, 0.09f, 0.16f, 1};
const engine::Color Fight{0.9f, 0.3f, 0.25f, 1};
// Used for the buttons whose label begins with the sprite icon and which also get a no-internet
// locker. Plain is used for going back or continuing.
const engine::Color Rewarded{0.95f, 0.6f, 0.15f, 1};
const engine::Color Plain{0.35f, 0.55f, 0.95f, 1};

// Finds the text by child name, so the button must have a child called "Label" that carries a
// Text. Renaming that child breaks the lookup, and the result is used without a null check.
engine::Text* LabelOf(engine::Button* button) {
    return button->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
}

// A participant: like the level's character, with the battle controller.
void BuildBattlePlayer(engine::GameObject& root) {
    root.AddComponent<BattlePlayerController>();
    auto* references = root.AddComponent<PlayerReferences>();
    references->skinHolder = engine::GameObject::Create("SkinHolder", root.transform())->transform();

    auto* canvasHolder = engine::GameObject::Create("CanvasHolder", root.transform());
    references->canvasHolder = canvasHolder->transform();
    // Created with a RectTransform from the start, since the canvas and the widgets anchored
    // inside it need one instead of a plain transform.
    auto* canvasObject =
        engine::GameObject::CreateWith<engine::RectTransform>("PlayerCanvas", canvasHolder->transform());
    canvasObject->transform()->SetLocalPosition({0, 2.2f, 0});
    // World space makes the canvas an object in the scene that moves with the character, 2.2 units
    // above its root, instead of an overlay fixed to the screen.
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    auto* canvas = canvasObject->AddComponent<PlayerCanvas>();
    canvas->nickText = UiBuilder::AddText(
        UiBuilder::Rect("NickText", canvasObject->transform(), {0.5f, 0.5f}, {300, 60}, {0, 40}), "", 36);
    // The height text is a child of this object, so switching currentScoreObj off hides the number
    // with it.
    auto* score =
        UiBuilder::Rect("CurrentScore", canvasObject->transform(), {0.5f, 0.5f}, {300, 60}, {0, -10});
    canvas->currentScoreObj = score;
    canvas->heightText = UiBuilder::AddText(
        UiBuilder::Rect("HeightText", score->transform(), {0.5f, 0.5f}, {300, 60}), "", 40);
    // Sits under the holder and not under the canvas, so it has a plain transform and does not
    // follow the canvas's 2.2 offset or its active state.
    auto* best = engine::GameObject::Create("HighScore", canvasHolder->transform());
    canvas->highScoreObj = best->transform();
    references->playerCanvas = canvas;

    auto* pivot = engine::GameObject::Create("CameraPivot", root.transform());
    pivot->transform()->SetLocalPosition({0, 1, 0});
    references->cameraPivot = pivot->transform();
    auto* shadow = engine::GameObject::Create("Shadow", root.transform());
    shadow->AddComponent<engine::MeshRenderer>()->SetShape(engine::PrimitiveShape::Plane);
    references->shadow = shadow;
}

// Builds one fighter's card and returns the component with its icon, mass and lift time fields
// already set, so the caller has only to store it. The two captions are fixed text, while the
// value lines below them start empty. The lobby calls this with anchors 0.27 and 0.73, which lie
// equally far from the middle at 0.5.
BattleLobbyPlayer* BuildLobbyPanel(engine::Transform* parent, const std::string& name, float anchorX,
                                   const std::string& title) {
    auto* panel = UiBuilder::Rect(name, parent, {anchorX, 0.55f}, {460, 640});
    UiBuilder::AddImage(panel, Panel);
    auto* stats = panel->AddComponent<BattleLobbyPlayer>();
    UiBuilder::AddText(UiBuilder::Rect("Title", panel->transform(), {0.5f, 1}, {420, 80}, {0, -60}), title,
                       48, engine::Color::yellow());
    auto* icon = UiBuilder::Rect("ItemIcon", panel->transform(), {0.5f, 0.6f}, {220, 220});
    stats->itemIconImage = UiBuilder::AddImage(icon, engine::Color::white());
    // Hidden at first: the image was given no sprite and would otherwise show as a blank white
    // square. Whoever sets the sprite must also activate this object.
    icon->SetActive(false);
    UiBuilder::AddText(UiBuilder::Rect("MassTitle", panel->transform(), {0.5f, 0.3f}, {420, 50}),
                       "Mass per lift", 30);
    stats->massText = UiBuilder::AddText(
        UiBuilder::Rect("MassText", panel->transform(), {0.5f, 0.3f}, {420, 60}, {0, -50}), "", 44);
    UiBuilder::AddText(UiBuilder::Rect("LiftTitle", panel->transform(), {0.5f, 0.12f}, {420, 50}),
                       "Lift time", 30);
    stats->liftDurationText = UiBuilder::AddText(
        UiBuilder::Rect("LiftDurationText", panel->transform(), {0.5f, 0.12f}, {420, 60}, {0, -50}), "", 44);
    return stats;
}

// Places the title, the two fighter cards and the buttons, then a cover over them. The cover has
// to stay the last child: it is drawn above the rest, and its image keeps catching the pointer, so
// the buttons beneath cannot be pressed while it is shown.
void BuildBattleLobbyScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<BattleLobbyScreen>();
    engine::Transform* t = root.transform();
    UiBuilder::AddText(UiBuilder::Rect("Title", t, {0.5f, 1}, {900, 140}, {0, -160}), "BATTLE", 96,
                       engine::Color::yellow());
    screen->localPlayerStats = BuildLobbyPanel(t, "LocalPlayerStats", 0.27f, "You");
    screen->botStats = BuildLobbyPanel(t, "BotStats", 0.73f, "Rival");
    UiBuilder::AddText(UiBuilder::Rect("Versus", t, {0.5f, 0.55f}, {160, 120}), "VS", 72, Fight);
    screen->fightButton =
        UiBuilder::MakeButton("FightButton", t, {0.5f, 0}, {520, 170}, {0, 360}, "FIGHT!", Fight);
    screen->backButton = UiBuilder::MakeButton("BackButton", t, {0, 1}, {140, 110}, {110, -110}, "<", Plain);
    // Covers everything until the battle scene is there.
    auto* cover = UiBuilder::Stretched("LoadingCover", t);
    UiBuilder::AddImage(cover, Cover);
    UiBuilder::AddText(UiBuilder::Rect("Loading", cover->transform(), {0.5f, 0.5f}, {700, 120}), "Loading...",
                       64);
    screen->bgObj = cover;
}

// Lays out the fight's display over one full-screen button. The panel and icon images placed above
// that button have their raycast target switched off, so a tap on them still counts as a tap on
// the screen. A new decorative image needs the same setting, or it leaves a dead spot in the tap
// area.
void BuildBattleScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<BattleScreen>();
    engine::Transform* t = root.transform();

    // First, so every other control lies above it: the whole screen is the tap area.
    auto* tapArea = UiBuilder::Stretched("TapArea", t);
    // The button needs a graphic for the pointer to hit, so it gets a black one at 1% opacity,
    // which the eye does not notice.
    auto* tapImage = UiBuilder::AddImage(tapArea, {0, 0, 0, 0.01f});
    auto* bgButton = tapArea->AddComponent<engine::Button>();
    bgButton->SetImage(tapImage);
    screen->bgButton = bgButton;

    auto* timer = UiBuilder::Rect("TimerPanel", t, {0.5f, 1}, {260, 120}, {0, -100});
    UiBuilder::AddImage(timer, Panel)->SetRaycastTarget(false);
    screen->timerText = UiBuilder::AddText(UiBuilder::Stretched("TimerText", timer->transform()), "", 72);
    auto* localMass = UiBuilder::Rect("LocalMass", t, {0.2f, 1}, {320, 100}, {0, -240});
    UiBuilder::AddImage(localMass, Panel)->SetRaycastTarget(false);
    UiBuilder::AddText(UiBuilder::Rect("Name", localMass->transform(), {0.5f, 1}, {320, 40}, {0, 24}), "You",
                       30);
    screen->localPlayerMassText = UiBuilder::AddText(UiBuilder::Stretched("MassText", localMass->transform()),
                                                     "0", 52, engine::Color::yellow());
    auto* enemyMass = UiBuilder::Rect("EnemyMass", t, {0.8f, 1}, {320, 100}, {0, -240});
    UiBuilder::AddImage(enemyMass, Panel)->SetRaycastTarget(false);
    UiBuilder::AddText(UiBuilder::Rect("Name", enemyMass->transform(), {0.5f, 1}, {320, 40}, {0, 24}),
                       "Rival", 30);
    screen->enemyPlayerMassText =
        UiBuilder::AddText(UiBuilder::Stretched("MassText", enemyMass->transform()), "0", 52);

    // Fill and icon have the same size, and the fill is created first so that the icon stays
    // visible above it.
    auto* sportObject = UiBuilder::Rect("SportObject", t, {0.5f, 0}, {200, 200}, {0, 260});
    auto* fill =
        UiBuilder::AddImage(UiBuilder::Stretched("Fill", sportObject->transform()), {0.3f, 0.78f, 0.3f, 1});
    // The fill amount has an effect only on an image of the Filled type. It starts at 0, so no
    // green shows until the screen raises it.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    screen->sportObjectFillImage = fill;
    auto* icon =
        UiBuilder::AddImage(UiBuilder::Stretched("Icon", sportObject->transform()), engine::Color::white());
    icon->SetRaycastTarget(false);
    screen->sportObjectIconImage = icon;

    auto* boosters = UiBuilder::Rect("BoostersHolder", t, {0, 0.45f}, {180, 520}, {120, 0});
    screen->boosterItemsHolder = boosters->transform();
    // A template name, not a pointer. It has to match the name that RegisterInGameScreen gives the
    // booster item, so that registration must have run before this screen creates one.
    screen->boosterItemPref = "Screens/BoosterItem";

    auto* hint = UiBuilder::Rect("TapToStart", t, {0.5f, 0.35f}, {800, 140});
    // The hint lies over the tap area, so it must let the pointer through for a tap on the words
    // themselves to start the fight.
    UiBuilder::AddText(hint, "TAP TO START", 80, engine::Color::yellow())->SetRaycastTarget(false);
    screen->tapToStartObj = hint;
}

// Five slices in a row under a pointer that sweeps left and right. Each slice is as wide as
// the stretch of the sweep its slot covers, so the slice under the pointer is the one paid.
OstrelRoulette::RouletteManager* BuildRoulette(engine::Transform* parent, engine::Text* label) {
    // One entry per slot, from left to right. Adding or removing an entry changes the number of
    // slices and the slot edges together, since both are derived from this list.
    const std::vector<float> boosts = {2, 3, 5, 3, 2};
    constexpr float Track = 750;
    constexpr float Margin = 20;
    // The margins lie outside the track: 750 + 2 * 20 = 790 wide, of which the slices use the
    // middle 750.
    const float width = Track + 2 * Margin;
    const std::vector<float> edges = OstrelRoulette::Arrow::SlotEdges(static_cast<int>(boosts.size()));
    // Pixels per unit of the arrow's range, which makes the slices together exactly as wide as the
    // track. If the edges ran from -1 to 1, a step would be 750 / 2 = 375, and a slot from -0.2 to
    // 0.2 would become a slice 150 wide at the centre.
    const float step = Track / (edges.back() - edges.front());

    auto* rouletteObject = UiBuilder::Rect("Roulette", parent, {0.5f, 0.62f}, {width, 130});
    auto* roulette = rouletteObject->AddComponent<OstrelRoulette::SimpleRoulette>();
    // Repeats the size given to the rect above and the margin used for the width. These must
    // change together, or the roulette's idea of its track no longer fits the drawn slices.
    roulette->_rectSize = {width, 130};
    roulette->_marginBorders = Margin;
    roulette->arrowDuration = 2;
    roulette->offsetYarrow = 90;
    // The sweep starts at the left end, which is slot 0.
    for (std::size_t i = 0; i < boosts.size(); ++i) {
        const float left = edges[i] * step;
        // Reads one edge past the slot's own, so the edge list must hold one more value than there
        // are boosts: six edges for five slots. The slice is then centred on the midpoint of its
        // two edges.
        const float right = edges[i + 1] * step;
        auto* slice = UiBuilder::Rect("Slice" + std::to_string(i), rouletteObject->transform(), {0.5f, 0.5f},
                                      {right - left, 110}, {(left + right) / 2, 0});
        // The red part grows with the boost, so better slices look brighter: x2 gives 0.65, x3
        // gives 0.75 and x5 gives 0.95. Boosts above 5.5 would pass 1.
        const float shade = 0.45f + 0.1f * boosts[i];
        OstrelRoulette::RouletteElement element;
        element.boost = boosts[i];
        element.fillColor = {shade, 0.35f, 0.2f, 1};
        UiBuilder::AddImage(slice, element.fillColor)->SetRaycastTarget(false);
        // The label drops any fraction, so a boost of 2.5 would read "x2" while the element keeps
        // the full value. Use whole boosts or change the text.
        UiBuilder::AddText(UiBuilder::Stretched("Label", slice->transform()),
                           "x" + std::to_string(int(boosts[i])), 44);
        // Both lists grow in the same pass, so an index means the same slot in the data and in the
        // transforms.
        roulette->slices.push_back(element);
        roulette->slicesTr.emplace_back(slice->transform());
    }
    // Created after the slices so that the pointer is drawn over them. The Arrow component sits on
    // this stretched object, while the part handed to it as _arrow is the small pointer inside.
    auto* arrowObject = UiBuilder::Stretched("Arrow", rouletteObject->transform());
    arrowObject->AddComponent<engine::CanvasGroup>();
    auto* arrow = arrowObject->AddComponent<OstrelRoulette::Arrow>();
    auto* pointer = UiBuilder::Rect("Pointer", arrowObject->transform(), {0.5f, 0.5f}, {30, 60});
    UiBuilder::AddImage(pointer, engine::Color::white(), "UI/RouletteArrow")->SetRaycastTarget(false);
    arrow->_arrow = pointer->transform();
    roulette->_arrow = arrow;

    auto* manager = rouletteObject->AddComponent<OstrelRoulette::RouletteManager>();
    manager->roulette = roulette;
    manager->_label = label;
    return manager;
}

// Builds one panel with two groups on top of each other, one for a lost battle and one for a won
// one. Both are created active and cover the whole panel, so they overlap until one is switched
// off. A widget meant for a single outcome has to go under its group; those placed straight on the
// panel, such as the title and the mass difference, are common to both.
void BuildBattleResultScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<BattleResultScreen>();
    engine::Transform* t = root.transform();
    // The first child, so it darkens what lies behind the screen but not the panel. It still
    // catches the pointer, which keeps taps from reaching controls underneath.
    UiBuilder::AddImage(UiBuilder::Stretched("Dim", t), {0, 0, 0, 0.65f});

    auto* panel = UiBuilder::Rect("Panel", t, {0.5f, 0.5f}, {960, 1300});
    UiBuilder::AddImage(panel, Panel);
    engine::Transform* p = panel->transform();
    screen->titleImage = UiBuilder::AddImage(UiBuilder::Rect("Title", p, {0.5f, 1}, {700, 200}, {0, -140}),
                                             engine::Color::white());
    screen->massDifferenceTitleText =
        UiBuilder::AddText(UiBuilder::Rect("MassTitle", p, {0.5f, 0.8f}, {800, 70}), "", 48);
    screen->massDifferenceText =
        UiBuilder::AddText(UiBuilder::Rect("MassDifference", p, {0.5f, 0.8f}, {800, 110}, {0, -90}), "", 96);

    auto* lose = UiBuilder::Stretched("Lose", p);
    screen->objLose = lose;
    screen->rwSkipEnemy = UiBuilder::MakeButton("SkipEnemyButton", lose->transform(), {0.5f, 0.45f},
                                                {640, 140}, {}, "<sprite=1> Skip rival", Rewarded);
    screen->RestartWithBoosterButton =
        UiBuilder::MakeButton("RestartButton", lose->transform(), {0.5f, 0.3f}, {640, 140}, {},
                              "<sprite=1> Retry x2 hands", Rewarded);
    // The locker goes on the two reward buttons. The continue button below gets none.
    AddNoInternetLocker(screen->rwSkipEnemy->gameObject());
    AddNoInternetLocker(screen->RestartWithBoosterButton->gameObject());
    screen->loseContinueButton = UiBuilder::MakeButton("LoseContinueButton", lose->transform(), {0.5f, 0.12f},
                                                       {420, 110}, {}, "No, thanks", Plain);

    auto* win = UiBuilder::Stretched("Win", p);
    screen->objWin = win;
    auto* collect = UiBuilder::MakeButton("CollectButton", win->transform(), {0.5f, 0.34f}, {640, 160}, {},
                                          "<sprite=1> Collect!", Rewarded);
    screen->rwCollectMass = collect;
    AddNoInternetLocker(collect->gameObject());
    screen->rwCollectAmountText =
        UiBuilder::AddText(UiBuilder::Rect("CollectAmount", win->transform(), {0.5f, 0.46f}, {640, 80}), "",
                           56, engine::Color::yellow());
    // The roulette receives the label of the collect button, so that button has to exist before
    // this call. Giving the button another label object would leave the manager with the old one.
    screen->rouletteManager = BuildRoulette(win->transform(), LabelOf(collect));
    screen->winContinueButton = UiBuilder::MakeButton("WinContinueButton", win->transform(), {0.5f, 0.12f},
                                                      {420, 110}, {}, "Continue", Plain);
}
} // namespace

// Registers the four templates under the exact strings used to request them. The character's root
// has a plain transform because it stands in the world. The screens are registered with a
// RectTransform root, which their builders rely on in their first line, where they stretch it over
// the parent.
void RegisterBattleTemplates() {
    auto& engine = engine::Engine::Instance();
    engine.RegisterTemplate(engine::Template("BattlePlayer", BuildBattlePlayer));
    engine.RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>("Screens/BattleLobbyScreen",
                                                                              BuildBattleLobbyScreen));
    engine.RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("Screens/BattleScreen", BuildBattleScreen));
    engine.RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>("Screens/BattleResultScreen",
                                                                              BuildBattleResultScreen));
}

} // namespace Templates
