/*
 * Passes a pointer click on to the OnClicked subscribers.
 */
#include "Scripts/IngameAds/ClickableAd.h"

void ClickableAd::OnPointerClick(engine::PointerEventData&) {
    OnClicked.Raise();
}
