#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Templates {
namespace {
void BuildTutorialHand(engine::GameObject& root) {
    UiBuilder::RectOf(&root)->SetSizeDelta({140, 140});
    // The hand points at controls and the tap area; it must never catch the tap itself.
    UiBuilder::AddImage(&root, engine::Color::white(), "UI/TutorialHand")->SetRaycastTarget(false);
}
} // namespace

void RegisterTutorialHand() {
    engine::Engine::Instance().RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("TutorialHand", BuildTutorialHand));
}

} // namespace Templates
