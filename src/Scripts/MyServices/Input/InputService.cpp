/*
 * Chooses the pointer source for the platform and turns its polled release state into an event,
 * asking WasReleased on each boot update.
 */
#include "Scripts/MyServices/Input/InputService.h"

#include "Scripts/MyServices/Input/MobileInputService.h"
#include "Scripts/MyServices/Input/StandaloneInputService.h"
#include "engine/Application.h"

InputService::InputService() {
    // Without a boot event nothing is connected, and OnUpdate runs only if called directly.
    if (engine::Event<>* bootUpdate = FindBootUpdateEvent())
        _update = bootUpdate->Connect([this] { OnUpdate(); });
}

void InputService::OnUpdate() {
    if (WasReleased())
        OnReleased.Raise();
}

std::shared_ptr<InputService> InputService::CreateForPlatform() {
    if (engine::Application::isEditor() || !engine::Application::isMobilePlatform())
        return std::make_shared<StandaloneInputService>();
    return std::make_shared<MobileInputService>();
}
