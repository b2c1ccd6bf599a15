/*
 * Answers whether a tutorial is finished by searching the saved list.
 */
#include "Scripts/Data/TutorialsData.h"

#include <algorithm>

bool TutorialsData::IsCompleted(TutorialType tutorialType) const {
    return std::find(completedTutorials.begin(), completedTutorials.end(), tutorialType) !=
           completedTutorials.end();
}
