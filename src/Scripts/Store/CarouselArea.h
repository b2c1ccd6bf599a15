#pragma once
#include <memory>
#include <vector>

#include "Scripts/Store/SwipeDirection.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class SkinObject;
class StoreItem;
class StoreService;
class SwipeButton;
struct CharacterStoreItemConfig;

// The store's characters side by side; the one in the middle is the display character.
class CarouselArea : public engine::Component {
public:
    // Set in the scene.
    float GapSize = 3;
    std::vector<std::shared_ptr<CharacterStoreItemConfig>> CharactersConfigs;
    engine::Ref<engine::Transform> CentralPoint;
    std::vector<engine::Ref<StoreItem>> AllItems;

    // Spawned by Initialize, in configuration order.
    std::vector<engine::Ref<engine::Transform>> Characters;
    std::vector<engine::Ref<SwipeButton>> SwipeButtons;

    static constexpr float SlideDuration = 0.5f;

    void Initialize();
    void MoveToLeft();
    void MoveToRight();
    // Brings the character to the middle (at once the first time) and returns its body.
    SkinObject* SetCharacter(const CharacterStoreItemConfig& config);
    SkinObject* GetCurrentCharacter() const;
    const CharacterStoreItemConfig* GetCurrentConfig() const;
    void SetCurrectActiveIndex(int index) { _currentActiveIndex = index; }
    int CurrentActiveIndex() const { return _currentActiveIndex; }

    void OnDestroy() override;

private:
    void SwipeCarousel(SwipeDirection direction);
    void ChangeButtonOverlay();
    engine::Transform* CharacterAt(int index) const;
    SkinObject* SkinAt(int index) const;
    int IndexOf(const CharacterStoreItemConfig& config) const;
    void Place(int index, float x);
    void Slide(int index, float x);

    StoreService* _storeService = nullptr;
    int _currentActiveIndex = 0;
    bool _firstInit = true;
    std::vector<engine::Connection> _swipeConnections;
};
