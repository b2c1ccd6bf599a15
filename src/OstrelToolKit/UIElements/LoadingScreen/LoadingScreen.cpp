/*
 * Hands the component's game object to the engine on Awake, so scene changes do not destroy it.
 */
#include "OstrelToolKit/UIElements/LoadingScreen/LoadingScreen.h"

#include "engine/GameObject.h"

namespace Ostrel {

void LoadingScreen::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

} // namespace Ostrel
