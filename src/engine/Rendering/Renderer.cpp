/*
 * Manages material slots and blend shape weights, both vectors sized on demand.
 */
#include "engine/Rendering/Renderer.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void Renderer::SetMaterial(std::size_t slot, std::shared_ptr<Material> material) {
    // Slots skipped by the growth hold null, so readers of materials() must allow for it.
    if (slot >= _materials.size())
        _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
}

void SkinnedMeshRenderer::SetBlendShapeCount(int count) {
    // A negative count becomes 0. Growing adds weights of 0 and keeps the old ones; shrinking
    // drops the tail.
    _weights.resize(static_cast<std::size_t>(std::max(0, count)));
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        Log::Error("Blend shape " + std::to_string(index) + " is out of range on '" + name() + "'");
        return;
    }
    // Stored as given, with no clamping to the 0 to 100 range.
    _weights[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= blendShapeCount())
        return 0;
    return _weights[static_cast<std::size_t>(index)];
}

} // namespace engine
