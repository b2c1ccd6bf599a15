/*
 * Stores float and colour properties in two maps keyed by name hash. The name versions hash on
 * each call and pass on to the id versions, so an id from PropertyToID can be kept to skip that
 * work.
 */
#include "engine/Rendering/Material.h"

#include "engine/Rendering/NameHash.h"

namespace engine {

int Material::PropertyToID(const std::string& property) {
    return NameHash(property);
}

void Material::SetFloat(const std::string& property, float value) {
    SetFloat(PropertyToID(property), value);
}
float Material::GetFloat(const std::string& property) const {
    return GetFloat(PropertyToID(property));
}

float Material::GetFloat(int propertyId) const {
    // Looking up without inserting matters: a read must not make HasProperty true.
    auto it = _floats.find(propertyId);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetColor(const std::string& property, Color value) {
    SetColor(PropertyToID(property), value);
}
Color Material::GetColor(const std::string& property) const {
    return GetColor(PropertyToID(property));
}

Color Material::GetColor(int propertyId) const {
    auto it = _colors.find(propertyId);
    return it == _colors.end() ? Color::white() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    int id = PropertyToID(property);
    // True once either kind has been set, even to its default value.
    return _floats.count(id) != 0 || _colors.count(id) != 0;
}

} // namespace engine
