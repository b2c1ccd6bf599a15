#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/Enums/TutorialType.h"
#include "Scripts/Infrastructure/Service.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
class StaticDataService;
class TutorialObject;
struct PrefabsConfig;

// The step-by-step guides: a pointing hand moves over the markers of the current tutorial's
// steps; a step without a marker ends the tutorial. Only completion is saved.
class TutorialsService : public Service {
public:
    TutorialsService(StaticDataService* dataService, const PrefabsConfig& prefabsConfig,
                     engine::Transform* canvasRoot);

    int CurrentTutorialStep() const { return _currentTutorialStep; }
    TutorialType CurrentTutorialType() const { return _currentTutorialType; }

    // Ignored for a completed tutorial. Beginning one while another (or the same) runs
    // replaces the running one and its hand.
    void BeginTutorial(TutorialType tutorialType);
    // Nothing while no tutorial runs.
    void MoveToNextStep(bool immediately);
    // Saves the running tutorial as completed and removes its hand; runs once per tutorial.
    void EndTutorial();
    bool IsStepAndType(TutorialType type, int step) const;
    bool IsRunning() const { return _isRunning; }

    // The spawned hand while a tutorial runs.
    engine::Transform* TutorialHand() const { return _tutorialHand.get(); }
    TutorialObject* CurrentTutorialObject() const { return _currTutorialObj.get(); }

    // How long the hand takes to move to the next marker.
    static constexpr float HandMoveDuration = 0.5f;

private:
    void DestroyHand();

    StaticDataService* _dataService;
    std::string _tutorialHandTemplate;
    engine::Ref<engine::Transform> _canvasRoot;
    engine::Ref<engine::Transform> _tutorialHand;
    engine::Ref<TutorialObject> _currTutorialObj;
    std::vector<engine::Ref<TutorialObject>> _allTutorObjects;
    int _currentTutorialStep = 0;
    TutorialType _currentTutorialType = TutorialType::Unknown;
    bool _isRunning = false;
};
