#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class CarouselArea;
class StorePlayerController;
class StoreService;

// Sets the store scene up when the store state is entered.
class StoreManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<StorePlayerController> storePlayerController;
    engine::Ref<::CarouselArea> CarouselArea;

    void Init();

private:
    StoreService* _storeService = nullptr;
};
