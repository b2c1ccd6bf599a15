#include "Content/Templates/Templates.h"
#include "Content/UiBuilder.h"
#include "Scripts/Sdks/NoInternetAdsLocker.h"
#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Templates {

void AddNoInternetLocker(engine::GameObject* adButton, engine::GameObject* area) {
    auto* cover = UiBuilder::Stretched("NoInternetLocker", (area ? area : adButton)->transform());
    UiBuilder::AddImage(cover, {0.25f, 0.25f, 0.25f, 0.9f});
    // A press on the cover stops at its own button instead of reaching the advert button beneath.
    cover->AddComponent<engine::Button>();
    UiBuilder::AddText(UiBuilder::Stretched("Label", cover->transform()), "No internet", 30,
                       {0.85f, 0.85f, 0.85f, 1});
    cover->SetActive(false);
    adButton->AddComponent<NoInternetAdsLocker>()->locker = cover;
}

} // namespace Templates
