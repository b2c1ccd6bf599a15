/*
 * Registers the FloatingReward template, a 90 by 90 money picture whose image is held by its
 * FloatingReward component.
 */
#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/MyServices/Rewards/FloatingReward.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Templates {

void RegisterRewardTemplates() {
    engine::Engine::Instance().RegisterTemplate(
        engine::Template::WithRoot<engine::RectTransform>("FloatingReward", [](engine::GameObject& root) {
            auto* rect = UiBuilder::RectOf(&root);
            // The two anchors coincide at the parent's centre, so the size below is the full size
            // and does not stretch with the parent.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({90, 90});
            auto* reward = root.AddComponent<FloatingReward>();
            reward->image = UiBuilder::AddImage(&root, engine::Color::white(), "Icons/Money");
        }));
}

} // namespace Templates
