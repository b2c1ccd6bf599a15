/*
 * Builds the level's balloon advert as interface objects on a canvas of its own. An outer group
 * carries one animator and the balloon object inside it another, so the group and the advert
 * placement can be animated apart. The video surface is shared: the placement, the click handler
 * and the state machine invoker all work on that one object, and the references are set here by
 * hand.
 */
#include "Content/Scenes/IngameAdsContent.h"

#include "Content/UiBuilder.h"
#include "Scripts/IngameAds/ClickableAd.h"
#include "Scripts/IngameAds/GadsmeStateMachineInvoker.h"
#include "Scripts/IngameAds/IngameBallonsVideo.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Animator.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "sdk/InGameAds/GadsmePlacement.h"

namespace Scenes {

void BuildIngameAds(engine::Scene&) {
    // Under the screens, so an opened screen covers it; it sits in the free band on the right,
    // where the in-game screen has no graphic to take the tap.
    auto* group = engine::GameObject::CreateWith<engine::RectTransform>("IngameBallons");
    group->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    auto* groupAnimator = group->AddComponent<engine::Animator>();
    groupAnimator->SetController("IngameBallons");

    // Anchored to the right edge at three quarters of the height. With centred pivots, an offset
    // of -120 and a width of 200 leave a margin of 20 to the edge.
    auto* ballons = UiBuilder::Rect("BallonsVideo", group->transform(), {1, 0.75f}, {200, 220}, {-120, 0});
    UiBuilder::AddImage(UiBuilder::Rect("Ballons", ballons->transform(), {0.5f, 1}, {200, 60}, {0, -30}),
                        {0.95f, 0.35f, 0.4f, 1});
    auto* placementAnimator = ballons->AddComponent<engine::Animator>();
    placementAnimator->SetController("GadsmeAdPlacement");

    // The video takes the bottom 150 units and the balloons the top 60, which leaves a gap of 10
    // in the height of 220.
    auto* surface = UiBuilder::Rect("Video", ballons->transform(), {0.5f, 0}, {200, 150}, {0, 75});
    auto* video = UiBuilder::AddImage(surface, engine::Color::white(), "GadsmeVideo");
    auto* clickable = surface->AddComponent<ClickableAd>();
    surface->AddComponent<sdk::GadsmePlacement>()->video = video;

    auto* invoker = ballons->AddComponent<GadsmeStateMachineInvoker>();
    // This is the inner animator; the group's own goes to the component added last. Swapping them
    // would drive the wrong controller.
    invoker->BallonsVideoAnimator = placementAnimator;
    invoker->ClickableAd = clickable;
    invoker->Video = video;

    group->AddComponent<IngameBallonsVideo>()->videoGroupAnimator = groupAnimator;
}

} // namespace Scenes
