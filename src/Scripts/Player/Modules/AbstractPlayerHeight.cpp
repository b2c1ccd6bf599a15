/*
 * Owns the two height events and the shared follow-up to a height change. The accessors throw
 * until Init has created the events, whereas the raising methods silently do nothing before then.
 * A derived class must update its height before ApplyHeightStep, since the body is sized from
 * Scale().
 */
#include "Scripts/Player/Modules/AbstractPlayerHeight.h"

#include <stdexcept>

#include "Scripts/Player/Modules/PlayerItems.h"
#include "Scripts/Player/Modules/PlayerSkin.h"
#include "Scripts/Player/PlayerController.h"
#include "Scripts/Player/PlayerReferences.h"
#include "engine/Transform.h"

void AbstractPlayerHeight::Init() {
    PlayerModule::Init();
    // Running Init again would replace both events and lose their subscribers.
    _heightAdded = std::make_unique<engine::Event<>>();
    _oneTimeHeightAdded = std::make_unique<engine::Event<>>();
}

engine::Event<>& AbstractPlayerHeight::heightAdded() {
    if (!_heightAdded)
        throw std::logic_error("heightAdded is created when the character's modules are initialised");
    return *_heightAdded;
}

engine::Event<>& AbstractPlayerHeight::oneTimeHeightAdded() {
    if (!_oneTimeHeightAdded)
        throw std::logic_error("oneTimeHeightAdded is created when the character's modules are initialised");
    return *_oneTimeHeightAdded;
}

void AbstractPlayerHeight::RaiseHeightAdded() const {
    if (_heightAdded)
        _heightAdded->Raise();
}

void AbstractPlayerHeight::RaiseOneTimeHeightAdded() const {
    if (_oneTimeHeightAdded)
        _oneTimeHeightAdded->Raise();
}

void AbstractPlayerHeight::ApplyHeightStep() const {
    // The scale is uniform: 1.2 gives (1.2, 1.2, 1.2). An absent holder or module is skipped.
    if (auto* references = playerController->PlayerReferences(); references && references->skinHolder)
        references->skinHolder->SetLocalScale(engine::Vector3::one() * Scale());
    if (auto* items = playerController->Modules().Single<PlayerItems>())
        items->UpdateSportObjectsScale();
    if (auto* skin = playerController->Modules().Single<PlayerSkin>())
        skin->UpdateSkinMuscularity(false);
    playerController->UpdateShadow();
    // Comes last, so listeners find the body, items and shadow already updated.
    RaiseHeightAdded();
}
