#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Rendering/Material.h"

namespace engine {

// Draws its object with materials in slots (slot 0 is `material`).
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    // Slot 0, or null.
    std::shared_ptr<Material> material() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material) { SetMaterial(0, std::move(material)); }
    // Grows the slots as needed.
    void SetMaterial(std::size_t slot, std::shared_ptr<Material> material);

private:
    std::vector<std::shared_ptr<Material>> _materials;
};

enum class PrimitiveShape { Box, Sphere, Capsule, Plane };

// A simple shape scaled by its transform.
class MeshRenderer : public Renderer {
public:
    PrimitiveShape shape() const { return _shape; }
    void SetShape(PrimitiveShape shape) { _shape = shape; }

private:
    PrimitiveShape _shape = PrimitiveShape::Box;
};

// An animated body: a named mesh with blend shapes (weights 0 to 100).
class SkinnedMeshRenderer : public Renderer {
public:
    const std::string& mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }
    int blendShapeCount() const { return static_cast<int>(_weights.size()); }
    void SetBlendShapeCount(int count);
    // An index the mesh does not have is logged and ignored.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    std::string _mesh;
    std::vector<float> _weights;
};

} // namespace engine
