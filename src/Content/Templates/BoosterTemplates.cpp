/*
 * Registers the booster offer screen, a dimmed backdrop with a panel and buttons to accept or
 * close. The builder creates the widgets and stores pointers to them in the screen component; it
 * attaches no click listeners itself.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/UI/Screens/BoosterOfferScreen/BoosterOfferScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Templates {
namespace {
void BuildBoosterOfferScreen(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->Stretch();
    auto* screen = root.AddComponent<BoosterOfferScreen>();
    // Comes before the panel so that it darkens what is behind the screen and not the offer
    // itself.
    UiBuilder::AddImage(UiBuilder::Stretched("Dim", root.transform()), {0, 0, 0, 0.6f});

    auto* panel = UiBuilder::Rect("Panel", root.transform(), {0.5f, 0.5f}, {900, 1100});
    screen->panelImage = UiBuilder::AddImage(panel, {0.16f, 0.2f, 0.32f, 1});
    UiBuilder::AddText(UiBuilder::Rect("Title", panel->transform(), {0.5f, 1}, {760, 140}, {0, -110}),
                       "BOOSTER!", 80, engine::Color::yellow());
    screen->acceptButton = UiBuilder::MakeButton("AcceptButton", panel->transform(), {0.5f, 0}, {560, 160},
                                                 {0, 170}, "<sprite=1> Get it", {0.35f, 0.8f, 0.3f, 1});
    // Accepting gets the locker but closing does not, so the offer can still be dismissed when
    // accepting is locked.
    AddNoInternetLocker(screen->acceptButton->gameObject());
    screen->closeButton = UiBuilder::MakeButton("CloseButton", panel->transform(), {1, 1}, {110, 110},
                                                {-70, -70}, "X", {0.85f, 0.25f, 0.25f, 1});
}
} // namespace

void RegisterBoosterTemplates() {
    engine::Engine::Instance().RegisterTemplate(engine::Template::WithRoot<engine::RectTransform>(
        "Screens/BoosterOfferScreen", BuildBoosterOfferScreen));
}

} // namespace Templates
