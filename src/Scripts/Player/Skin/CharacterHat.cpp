/*
 * Shows or hides a hat by switching its whole game object.
 */
#include "Scripts/Player/Skin/CharacterHat.h"

#include "engine/GameObject.h"

void CharacterHat::SetAsActive() {
    gameObject()->SetActive(true);
}

void CharacterHat::SetAsInactvie() {
    gameObject()->SetActive(false);
}
