#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UI/PointerEventData.h"

class CarouselArea;
class StoreService;

// The store screen's drag area: a horizontal drag steps the carousel.
class ScrollArea : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    engine::Ref<::CarouselArea> CarouselArea;

    // Keeps the carousel and initialises it.
    void Initialize(::CarouselArea* carouselArea);
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    StoreService* _storeService = nullptr;
};
