#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Ostrel {

// A test bench for the toolkit: each click starts or completes the next level,
// and a button asks for a rewarded advert.
class ExampleObserverTest : public engine::Component {
public:
    void Start() override;
    // Bound to the rewarded button.
    void showRW();

    // The level cycle a level number belongs to (three levels a cycle).
    static std::int32_t CycleOf(std::int32_t level) { return level / 3; }
    static bool Loaded() { return _loaded; }

    // Authored where the component is placed.
    engine::Ref<engine::Button> _rw;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _cooldownText;
    // The build's first scene, loaded once per run (this engine names scenes, not numbers them).
    std::string _firstSceneName;

private:
    engine::Routine LevelsLoop();
    void SetLevelText(const std::string& text);

    inline static bool _loaded = false;
};

} // namespace Ostrel
