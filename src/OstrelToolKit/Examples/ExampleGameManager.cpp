/*
 * Starts the toolkit as soon as its object awakes.
 */
#include "OstrelToolKit/Examples/ExampleGameManager.h"

#include "OstrelToolKit/Runtime/Core/Infastructure/OstrelToolKit.h"

namespace Ostrel {

void ExampleGameManager::Awake() {
    OstrelToolKit::Instance().Initilize();
}

} // namespace Ostrel
