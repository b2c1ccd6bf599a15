#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

// A shader with its property values. Shared between renderers by pointer; the
// main colour is the property "_Color".
class Material {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = "Standard")
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::string shader;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    void SetFloat(const std::string& property, float value);
    void SetFloat(int propertyId, float value) { _floats[propertyId] = value; }
    // 0 when never set.
    float GetFloat(const std::string& property) const;
    float GetFloat(int propertyId) const;
    void SetColor(const std::string& property, Color value);
    void SetColor(int propertyId, Color value) { _colors[propertyId] = value; }
    // White when never set.
    Color GetColor(const std::string& property) const;
    Color GetColor(int propertyId) const;
    bool HasProperty(const std::string& property) const;

    static int PropertyToID(const std::string& property);

private:
    std::map<int, float> _floats;
    std::map<int, Color> _colors;
};

} // namespace engine
