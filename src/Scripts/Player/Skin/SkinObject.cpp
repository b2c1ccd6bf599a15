/*
 * Restores a body's material and hat from PlayerPrefs and saves the chosen hat, under keys built
 * from the character's name. The stored number is a position in Materials or Hats, so reordering
 * either list changes what saved choices mean. Loading clamps a number outside the list for use
 * but does not rewrite the stored one.
 */
#include "Scripts/Player/Skin/SkinObject.h"

#include "Scripts/Player/Skin/CharacterHat.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Rendering/Renderer.h"

std::string SkinObject::MaterialKey() const {
    return ToString(CharacterType);
}

std::string SkinObject::HatKey() const {
    return ToString(CharacterType) + "_hat";
}

int SkinObject::LoadedMaterialIndex() const {
    if (Materials.empty())
        return -1;
    const int stored = engine::PlayerPrefs::GetInt(MaterialKey(), 0);
    const int last = static_cast<int>(Materials.size()) - 1;
    if (stored < 0 || stored > last) {
        // With three materials, a stored 7 gives index 2 and a stored -4 gives 0.
        engine::Log::Warning("Stored material " + std::to_string(stored) + " of " + MaterialKey() +
                             " is not on its body; using " + std::to_string(stored < 0 ? 0 : last));
        return stored < 0 ? 0 : last;
    }
    return stored;
}

void SkinObject::ApplyMaterial(int index) {
    if (index < 0 || index >= static_cast<int>(Materials.size())) {
        engine::Log::Warning("Material " + std::to_string(index) + " is not on the body of " + MaterialKey());
        return;
    }
    if (auto* mesh = SkinnedMesh())
        mesh->SetMaterial(0, Materials[static_cast<std::size_t>(index)]);
}

void SkinObject::SetLoadedMaterial() {
    const int index = LoadedMaterialIndex();
    // An empty material list yields -1 and stops here without a warning.
    if (index >= 0)
        ApplyMaterial(index);
}

CharacterHat* SkinObject::EmptyHat() const {
    for (const auto& hat : Hats)
        if (hat && hat->CharacterHatName == CharacterHatName::Empty)
            return hat.get();
    return nullptr;
}

void SkinObject::SetLoadedHat() {
    // The old hat is hidden first, so choosing the same hat again still leaves it visible.
    if (CurrentHat)
        CurrentHat->SetAsInactvie();
    const int stored = engine::PlayerPrefs::GetInt(HatKey(), -1);
    // Only -1 counts as nothing stored; another negative number is clamped to 0 below.
    if (stored == -1 || Hats.empty()) {
        CurrentHat = EmptyHat();
        if (!CurrentHat)
            engine::Log::Warning("The body of " + MaterialKey() + " has no empty hat");
    } else {
        const int last = static_cast<int>(Hats.size()) - 1;
        int index = stored;
        if (index < 0 || index > last) {
            index = index < 0 ? 0 : last;
            engine::Log::Warning("Stored hat " + std::to_string(stored) + " of " + MaterialKey() +
                                 " is not on its body; using " + std::to_string(index));
        }
        CurrentHat = Hats[static_cast<std::size_t>(index)];
    }
    if (CurrentHat)
        CurrentHat->SetAsActive();
}

void SkinObject::WriteCurrentHat(const CharacterHat* hat) {
    for (std::size_t i = 0; i < Hats.size(); ++i)
        if (hat && Hats[i].get() == hat) {
            engine::PlayerPrefs::SetInt(HatKey(), static_cast<int>(i));
            return;
        }
}
