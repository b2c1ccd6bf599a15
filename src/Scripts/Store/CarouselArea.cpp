/*
 * Lays the store's characters out in a row, slides them on swipes, and makes an unlocked character
 * in the middle the active one. Characters and CharactersConfigs run in parallel, and
 * _currentActiveIndex indexes both; position 0 on the x axis is the middle. Initialize comes
 * first, since it spawns the bodies, finds the store service and connects the swipe buttons. After
 * that, swipes move one step with wrap-around, while SetCharacter jumps to a given configuration.
 */
#include "Scripts/Store/CarouselArea.h"

#include "Scripts/Configs/StoreItemConfigs.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Store/StoreService.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "Scripts/Store/ScrollArea.h"
#include "Scripts/Store/StoreManager.h"
#include "Scripts/Store/StorePlayerController.h"
#include "Scripts/Store/SwipeButton.h"
#include "Scripts/UI/Screens/StoreScreen/StoreScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

void CarouselArea::Initialize() {
    Characters.clear();
    float x = 0;
    for (const auto& config : CharactersConfigs) {
        // A null configuration and an unknown prefab both end as a null body and take the
        // empty-slot path below.
        const engine::Template* body =
            config ? engine::Engine::Instance().FindTemplate(config->Config.prefab) : nullptr;
        SkinObject* skin = body ? engine::Instantiate<SkinObject>(*body, transform()) : nullptr;
        if (!skin) {
            // Kept as an empty slot so the positions stay parallel to the configurations.
            engine::Log::Warning("No body for the store character " + (config ? config->id : std::string()));
            Characters.emplace_back();
            x += GapSize;
            continue;
        }
        skin->transform()->SetPosition({x, 0, 0});
        skin->transform()->SetRotation(engine::Quaternion::identity());
        Characters.emplace_back(skin->transform());
        skin->SetLoadedMaterial();
        skin->SetLoadedHat();
        x += GapSize;
    }
    // Moves the last character to the left of the first. Four characters with a gap of 3 go from
    // 0, 3, 6, 9 to 0, 3, 6, -3.
    if (!Characters.empty())
        Place(static_cast<int>(Characters.size()) - 1, -GapSize);

    _storeService = AllServices::Container().Single<StoreService>();
    StoreScreen* screen = _storeService ? _storeService->StoreScreen() : nullptr;
    // Without a screen the characters still stand in place, but no swipe button is connected.
    if (!screen)
        return;
    if (screen->ScrollArea)
        screen->ScrollArea->CarouselArea = this;
    // Old connections go first, so running Initialize again does not make one click swipe twice.
    for (auto& connection : _swipeConnections)
        connection.Disconnect();
    _swipeConnections.clear();
    SwipeButtons.clear();
    for (SwipeButton* button : {screen->RightButton.get(), screen->LeftButton.get()}) {
        if (!button)
            continue;
        SwipeButtons.emplace_back(button);
        _swipeConnections.push_back(button->OnButtonClicked.Connect(
            this, [this](SwipeDirection direction) { SwipeCarousel(direction); }));
    }
}

// The swipe handlers capture this component, so they must be disconnected before it is gone.
void CarouselArea::OnDestroy() {
    for (auto& connection : _swipeConnections)
        connection.Disconnect();
    _swipeConnections.clear();
}

// Null for an index out of range and for an empty slot, so callers test the result instead of the
// index.
engine::Transform* CarouselArea::CharacterAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Characters.size()))
        return nullptr;
    return Characters[static_cast<std::size_t>(index)].get();
}

SkinObject* CarouselArea::SkinAt(int index) const {
    engine::Transform* character = CharacterAt(index);
    return character ? character->gameObject()->GetComponent<SkinObject>() : nullptr;
}

void CarouselArea::Place(int index, float x) {
    if (engine::Transform* character = CharacterAt(index)) {
        // A slide still running would pull the character away from its new position.
        engine::Tweens::Kill(character);
        character->SetPosition({x, 0, 0});
    }
}

void CarouselArea::Slide(int index, float x) {
    if (engine::Transform* character = CharacterAt(index))
        engine::Tweens::DOMoveX(character, x, SlideDuration);
}

void CarouselArea::SwipeCarousel(SwipeDirection direction) {
    if (direction == SwipeDirection::Right)
        MoveToRight();
    else if (direction == SwipeDirection::Left)
        MoveToLeft();
    ChangeButtonOverlay();
}

// The current character leaves to the left and the next enters from the right. With four
// characters and a gap of 3, index 3 slides to -3, the index wraps to 0, and that character is
// placed at 3 and slides to 0. A lone character re-enters from the right, because Place cancels
// its exit slide.
void CarouselArea::MoveToRight() {
    const int count = static_cast<int>(Characters.size());
    // An empty carousel would make the remainder below divide by zero.
    if (count == 0)
        return;
    Slide(_currentActiveIndex, -GapSize);
    _currentActiveIndex = (_currentActiveIndex + 1) % count;
    Place(_currentActiveIndex, GapSize);
    Slide(_currentActiveIndex, 0);
    ChangeButtonOverlay();
}

void CarouselArea::MoveToLeft() {
    const int count = static_cast<int>(Characters.size());
    if (count == 0)
        return;
    Slide(_currentActiveIndex, GapSize);
    // Adding count keeps the remainder from going negative: from index 0 of 4 this gives 3, where
    // -1 % 4 would give -1.
    _currentActiveIndex = (_currentActiveIndex - 1 + count) % count;
    Place(_currentActiveIndex, -GapSize);
    Slide(_currentActiveIndex, 0);
    ChangeButtonOverlay();
}

void CarouselArea::ChangeButtonOverlay() {
    const CharacterStoreItemConfig* config = GetCurrentConfig();
    StoreScreen* screen = _storeService ? _storeService->StoreScreen() : nullptr;
    if (!config || !screen)
        return;
    // Asked as a character whatever tab is open: under another tab's rules a ticket-priced
    // character would read as open, and the tab's own active item would be overwritten.
    int adsViewed = 0;
    if (!_storeService->IsItemUnlocked(*config, adsViewed, StoreCategoryType::Character))
        return; // a locked character stays in the middle without becoming active
    // Stored before the screen updates its items, so the update can already see the new choice.
    _storeService->SetCategoryActiveItemId(*config, StoreCategoryType::Character);
    screen->UpdateItems();
    if (PlayerController* player = _storeService->StorePlayer())
        if (auto* skin = player->Modules().Single<PlayerSkin>())
            skin->ChangeSkinInStore(&config->Config, GetCurrentCharacter());
}

// Looks for the very same object first, so when two entries share an id the one passed in wins.
// Returns -1 when neither pass finds it.
int CarouselArea::IndexOf(const CharacterStoreItemConfig& config) const {
    for (std::size_t i = 0; i < CharactersConfigs.size(); ++i)
        if (CharactersConfigs[i].get() == &config)
            return static_cast<int>(i);
    // A copy of a configuration finds its entry by id.
    for (std::size_t i = 0; i < CharactersConfigs.size(); ++i)
        if (CharactersConfigs[i] && CharactersConfigs[i]->id == config.id)
            return static_cast<int>(i);
    return -1;
}

// Moves the display only: unlike a swipe, it does not set the active item in the store service.
// The result is null for an unknown configuration or an empty slot.
SkinObject* CarouselArea::SetCharacter(const CharacterStoreItemConfig& config) {
    const int i = IndexOf(config);
    if (i < 0) {
        engine::Log::Warning("The store character " + config.id + " is not on the carousel");
        return nullptr;
    }
    if (_firstInit) {
        // The character at the starting index may stand in the middle, so it is moved aside to
        // keep two from overlapping.
        if (_currentActiveIndex != i)
            Place(_currentActiveIndex, -GapSize);
        Place(i, 0);
        _currentActiveIndex = i;
        _firstInit = false;
        return SkinAt(i);
    }
    const int o = _currentActiveIndex;
    if (o == i) {
        // The same character stays where it belongs: in the middle.
        if (engine::Transform* character = CharacterAt(i)) {
            // Ends a slide in progress and starts a new one to the middle, so a character caught
            // halfway out comes back.
            engine::Tweens::Kill(character);
            Slide(i, 0);
        }
        return SkinAt(i);
    }
    // The index order picks the side. From 1 to 3 with a gap of 3, character 1 leaves towards 3
    // and character 3 enters from -3; from 3 to 1 the sides swap.
    if (o < i) {
        Slide(o, GapSize);
        Place(i, -GapSize);
    } else {
        Slide(o, -GapSize);
        Place(i, GapSize);
    }
    _currentActiveIndex = i;
    Slide(i, 0);
    return SkinAt(i);
}

SkinObject* CarouselArea::GetCurrentCharacter() const {
    return SkinAt(_currentActiveIndex);
}

const CharacterStoreItemConfig* CarouselArea::GetCurrentConfig() const {
    // Checked against the configurations and not the spawned bodies, so a character whose body is
    // missing still yields its configuration.
    if (_currentActiveIndex < 0 || _currentActiveIndex >= static_cast<int>(CharactersConfigs.size()))
        return nullptr;
    return CharactersConfigs[static_cast<std::size_t>(_currentActiveIndex)].get();
}
