/*
 * Compares two flags once, on waking; a mismatch destroys the whole game object, not just this
 * component.
 */
#include "Scripts/Player/Bots/PlayerAIValues.h"

#include "Scripts/Global/GlobalVariables.h"
#include "Scripts/Player/Skin/SkinObject.h"
#include "engine/GameObject.h"

void PlayerAIValues::Awake() {
    if (isReviewPhaseBot != GlobalVariables::IsReviewPhase())
        engine::Object::Destroy(gameObject());
}
