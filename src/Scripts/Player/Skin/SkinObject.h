#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/Enums/SkinType.h"
#include "Scripts/Player/Skin/Character.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Material;
class Transform;
} // namespace engine
class CharacterHat;

// The component of a body template: its materials (the store's skins), its hats and hands.
class SkinObject : public engine::Component {
public:
    std::vector<engine::Ref<CharacterHat>> Hats;
    // The hat last loaded.
    engine::Ref<CharacterHat> CurrentHat;
    // Parallel to Materials.
    std::vector<SkinType> SkinTypes;
    std::vector<std::shared_ptr<engine::Material>> Materials;
    Character CharacterType = Character::Plomvart;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<engine::Transform> hatHolder;
    // 0 the main hand, 1 the second hand.
    std::vector<engine::Ref<engine::Transform>> itemsHolders;

    engine::Animator* Animator() const { return animator.get(); }
    engine::SkinnedMeshRenderer* SkinnedMesh() const { return skinnedMeshRenderer.get(); }
    const std::vector<engine::Ref<engine::Transform>>& ItemsHolders() const { return itemsHolders; }
    engine::Transform* HatHolder() const { return hatHolder.get(); }

    void Init() {}

    // The preference keys of this body's character.
    std::string MaterialKey() const;
    std::string HatKey() const;

    // Material slot 0 = the stored material of this character.
    void SetLoadedMaterial();
    // Shows the stored hat of this character (the empty hat when none is stored).
    void SetLoadedHat();
    // Stores the hat's position in Hats; a hat that is not on this body writes nothing.
    void WriteCurrentHat(const CharacterHat* hat);

    // The stored material index, clamped to Materials (warned); -1 when there are none.
    int LoadedMaterialIndex() const;
    // Puts Materials[index] into slot 0; an index outside the list is warned about and ignored.
    void ApplyMaterial(int index);
    // The first hat named Empty, or null.
    CharacterHat* EmptyHat() const;
};
