/*
 * Keeps the finished tutorials in the saved game as a list, where being listed means completed.
 */
#pragma once
#include <vector>

#include "Scripts/Data/Enums/TutorialType.h"
#include "Scripts/Data/SavedRecordJson.h"

struct TutorialsData {
    std::vector<TutorialType> completedTutorials;

    bool IsCompleted(TutorialType tutorialType) const;
};
DEFINE_SAVED_RECORD(TutorialsData, completedTutorials)
