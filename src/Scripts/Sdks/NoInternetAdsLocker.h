#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// Covers an advert button while the device is offline and the button shows.
class NoInternetAdsLocker : public engine::Component {
public:
    engine::Ref<engine::GameObject> locker;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(bool isInternetAvailable);
    engine::Connection _connection;
};
