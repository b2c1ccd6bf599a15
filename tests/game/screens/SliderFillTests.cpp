#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Infrastructure/States/LevelState.h"
#include "e2e/GameHost.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"

// A slider draws its value only through its fill: every slider the game's content builds has one.
TEST(SliderFillTest, EverySliderOfTheGamesTemplatesHasAVisibleFill) {
    e2e::GameHost game;
    ASSERT_TRUE(game.StepUntilState<LevelState>(30));
    auto& engine = game.host().engine();
    std::vector<std::string> withoutFill;
    int sliders = 0;
    for (const std::string& name : engine.TemplateNames()) {
        engine::GameObject* copy = engine::Instantiate(*engine.FindTemplate(name));
        ASSERT_NE(copy, nullptr) << name;
        for (engine::Slider* slider : copy->GetComponentsInChildren<engine::Slider>(true)) {
            ++sliders;
            engine::RectTransform* fill = slider->fillRect();
            auto* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
            // A fill the colour of the bar under it shows nothing either.
            auto* bar = slider->image();
            if (!image || image->color().a <= 0 || (bar && bar->color() == image->color()))
                withoutFill.push_back(name + ": " + slider->gameObject()->name());
        }
        engine::Object::Destroy(copy);
        game.host().Step();
    }
    EXPECT_GE(sliders, 3); // the ticket bar, the countdown bar, the plank offer bar
    EXPECT_EQ(withoutFill, std::vector<std::string>{});
}
