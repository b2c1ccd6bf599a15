/*
 * Runs a tutorial as a sequence of numbered steps, each tied to a marker object under the canvas.
 * BeginTutorial collects the markers, spawns the hand and makes the first move; MoveToNextStep
 * then closes the old marker, looks up the next one and moves the hand there. When no marker fits
 * the new step, EndTutorial records completion and removes the hand. The running flag guards both
 * moving and ending, so calls outside a running tutorial do nothing.
 */
#include "Scripts/MyServices/Tutorials/TutorialsService.h"

#include <stdexcept>

#include "Scripts/Configs/PrefabsConfig.h"
#include "Scripts/Infrastructure/AllServices.h"
#include "Scripts/MyServices/Boosters/BoostersService.h"
#include "Scripts/MyServices/Currency/CurrencyService.h"
#include "Scripts/MyServices/StaticData/StaticDataService.h"
#include "Scripts/MyServices/Tutorials/TutorialObject.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tweens/TransformTweens.h"
#include "engine/Tweens/Tweens.h"

TutorialsService::TutorialsService(StaticDataService* dataService, const PrefabsConfig& prefabsConfig,
                                   engine::Transform* canvasRoot)
    : _dataService(dataService), _tutorialHandTemplate(prefabsConfig.tutorialHand), _canvasRoot(canvasRoot) {}

void TutorialsService::BeginTutorial(TutorialType tutorialType) {
    if (_dataService->DataHolder().tutorialsData.IsCompleted(tutorialType))
        return;

    // Markers are gathered once per start, so one created later isn't found until a tutorial is
    // begun again.
    _allTutorObjects.clear();
    if (_canvasRoot)
        for (TutorialObject* marker : _canvasRoot->gameObject()->GetComponentsInChildren<TutorialObject>())
            _allTutorObjects.emplace_back(marker);

    // A tutorial begun again (a new in-game screen) keeps one hand, not two.
    DestroyHand();
    // MoveToNextStep adds 1 before it searches, so starting at -1 makes step 0 the first.
    _currentTutorialStep = -1;
    _currentTutorialType = tutorialType;
    // Must be set before the MoveToNextStep call below, which returns at once while nothing runs.
    _isRunning = true;
    if (const engine::Template* hand = engine::Engine::Instance().FindTemplate(_tutorialHandTemplate)) {
        // The hand is optional: if it can't be spawned, the steps and their events still go on
        // without it.
        if (engine::GameObject* spawned = engine::Instantiate(*hand, _canvasRoot.get()))
            _tutorialHand = spawned->transform();
    } else {
        engine::Log::Warning("There is no tutorial hand template " + _tutorialHandTemplate);
    }
    MoveToNextStep(true);
}

void TutorialsService::MoveToNextStep(bool immediately) {
    if (_currentTutorialType == TutorialType::Unknown || !_isRunning)
        return;
    // The old marker's end event comes before the new one's begin event. When a tutorial replaces
    // a running one, this also closes the marker of the replaced one.
    if (TutorialObject* previous = _currTutorialObj.get())
        previous->onTutorialStepEnded.Raise();
    _currTutorialObj.reset();
    _currentTutorialStep += 1;

    TutorialObject* next = nullptr;
    // A marker whose screen has been destroyed since the tutorial began counts as missing.
    for (const auto& marker : _allTutorObjects)
        if (marker && marker->tutorialStep == _currentTutorialStep &&
            marker->tutorialType == _currentTutorialType) {
            // If two markers share a type and step, the first one collected is used.
            next = marker.get();
            break;
        }
    // Running out of markers is the normal end: with markers for steps 0 to 4, the move to step 5
    // finds none and completes the tutorial.
    if (!next) {
        EndTutorial();
        engine::Log::Info("Eng tutorial");
        return;
    }

    _currTutorialObj = next;
    next->onTutorialStepBegan.Raise();
    if (engine::Transform* hand = _tutorialHand.get()) {
        const engine::Vector3 target = next->transform()->position();
        // Stops a move still under way, which would otherwise keep pulling the hand towards the
        // earlier marker.
        engine::Tweens::Kill(hand);
        if (immediately)
            hand->SetPosition(target);
        else
            engine::Tweens::DOMove(hand, target, HandMoveDuration);
    }
}

void TutorialsService::EndTutorial() {
    if (!_isRunning)
        return;
    // Cleared before the work below, so a call that comes back here during it returns at the guard
    // and completion isn't handled twice.
    _isRunning = false;
    switch (_currentTutorialType) {
    case TutorialType::Introduce:
    case TutorialType::Battle:
    case TutorialType::Unknown:
        break;
    // A type without a case throws before anything is saved, so a new tutorial type needs its own
    // case here.
    default:
        throw std::invalid_argument("Unknown tutorial type " +
                                    std::to_string(static_cast<int>(_currentTutorialType)));
    }

    auto& completed = _dataService->DataHolder().tutorialsData.completedTutorials;
    // Checking first keeps the saved list free of duplicates.
    if (!_dataService->DataHolder().tutorialsData.IsCompleted(_currentTutorialType))
        completed.push_back(_currentTutorialType);
    DestroyHand();

    if (_currentTutorialType == TutorialType::Introduce) {
        // Timed booster offers open once the introduction is over.
        if (auto* boosters = AllServices::Container().Single<BoostersService>())
            if (CoroutineRunnerRef boot = FindBootObject())
                boot->StartCoroutine(boosters->SpawnBoostersAfterTutorial());
        // Every money-bound view refreshes now that the tutorial's gates are open.
        if (auto* currency = AllServices::Container().Single<CurrencyService>())
            currency->AddCurrency(CurrencyID::Money, 0, nullptr, true);
    }
}

// Doesn't look at the running flag. Type and step keep their last values after the end, so ask
// IsRunning as well where that matters.
bool TutorialsService::IsStepAndType(TutorialType type, int step) const {
    return _currentTutorialType == type && _currentTutorialStep == step;
}

void TutorialsService::DestroyHand() {
    if (engine::Transform* hand = _tutorialHand.get()) {
        // The tween goes first, so that it can't act on a transform whose object is being
        // destroyed.
        engine::Tweens::Kill(hand);
        engine::Object::Destroy(hand->gameObject());
    }
    _tutorialHand.reset();
}
