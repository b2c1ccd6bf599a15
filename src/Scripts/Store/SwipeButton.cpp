/*
 * Passes each click on to the listeners of OnButtonClicked, then logs it.
 */
#include "Scripts/Store/SwipeButton.h"

#include "engine/Log.h"

void SwipeButton::OnPointerClick(engine::PointerEventData&) {
    OnButtonClicked.Raise(Direction);
    engine::Log::Info("Button Clicked");
}
