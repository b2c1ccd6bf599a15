#include "Scripts/Player/Modules/AbstractPlayerHeight.h"

#include <stdexcept>

void AbstractPlayerHeight::Init() {
    PlayerModule::Init();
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
