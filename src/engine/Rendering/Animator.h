#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Parameters, layer weights and speed of an animated body. The engine keeps the
// state; the front end plays the animations from it. Parameters are found by
// name or by the id StringToHash gives.
class Animator : public Component {
public:
    static int StringToHash(const std::string& name);

    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value) { _floats[id] = value; }
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value) { _bools[id] = value; }
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value) { _ints[id] = value; }
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    // A trigger stays set until the animation takes it (ConsumeTrigger) or it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(const std::string& name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const;
    bool ConsumeTrigger(int id);
    // How often the trigger has been fired.
    int TriggerCount(const std::string& name) const { return TriggerCount(StringToHash(name)); }
    int TriggerCount(int id) const;

    // Layer 0 is the base layer, weight 1; the others start at 0.
    int layerCount() const { return static_cast<int>(_layerWeights.size()); }
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const std::string& controller() const { return _controller; }
    void SetController(std::string name) { _controller = std::move(name); }

private:
    void Remember(const std::string& name);
    std::map<int, float> _floats;
    std::map<int, bool> _bools;
    std::map<int, int> _ints;
    std::map<int, bool> _triggers;
    std::map<int, int> _triggerCounts;
    std::map<int, std::string> _names;
    std::vector<float> _layerWeights{1.0f};
    float _speed = 1;
    std::string _controller;
};

} // namespace engine
