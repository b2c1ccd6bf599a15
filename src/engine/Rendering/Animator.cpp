/*
 * Keeps animation parameters in a separate map for each type, keyed by name hash, so one name can
 * hold a float and a bool at once. Setters that take a name record it and then call the id
 * version; reads of an unset id fall back to zero or false. Triggers have a flag that is cleared
 * when consumed and a count that keeps rising.
 */
#include "engine/Rendering/Animator.h"

#include "engine/Rendering/NameHash.h"

namespace engine {
namespace {
// Uses find rather than the index operator, so a read works on const maps and adds no entry.
template <class M, class V> V Find(const M& map, int id, V fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}
} // namespace

int Animator::StringToHash(const std::string& name) {
    return NameHash(name);
}

void Animator::Remember(const std::string& name) {
    // emplace leaves an existing entry alone, so the first name recorded for an id stays.
    _names.emplace(StringToHash(name), name);
}

void Animator::SetFloat(const std::string& name, float value) {
    Remember(name);
    SetFloat(StringToHash(name), value);
}

float Animator::GetFloat(int id) const {
    return Find(_floats, id, 0.0f);
}

void Animator::SetBool(const std::string& name, bool value) {
    Remember(name);
    SetBool(StringToHash(name), value);
}

bool Animator::GetBool(int id) const {
    return Find(_bools, id, false);
}

void Animator::SetInteger(const std::string& name, int value) {
    Remember(name);
    SetInteger(StringToHash(name), value);
}

int Animator::GetInteger(int id) const {
    return Find(_ints, id, 0);
}

void Animator::SetTrigger(const std::string& name) {
    Remember(name);
    SetTrigger(StringToHash(name));
}

void Animator::SetTrigger(int id) {
    _triggers[id] = true;
    // Counts each firing even if the flag is still set: two calls before a ConsumeTrigger yield
    // one true but a count of 2.
    ++_triggerCounts[id];
}

void Animator::ResetTrigger(int id) {
    _triggers[id] = false;
}
bool Animator::IsTriggerSet(int id) const {
    return Find(_triggers, id, false);
}

bool Animator::ConsumeTrigger(int id) {
    bool set = IsTriggerSet(id);
    _triggers[id] = false;
    return set;
}

int Animator::TriggerCount(int id) const {
    return Find(_triggerCounts, id, 0);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0)
        return;
    // Layers skipped over get weight 0: setting layer 3 on a new animator makes four layers, with
    // 1 and 2 at 0.
    if (layer >= layerCount())
        _layerWeights.resize(static_cast<std::size_t>(layer) + 1, 0.0f);
    _layerWeights[static_cast<std::size_t>(layer)] = weight;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return 0;
    return _layerWeights[static_cast<std::size_t>(layer)];
}

} // namespace engine
