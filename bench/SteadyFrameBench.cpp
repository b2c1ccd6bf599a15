/*
 * Measures the engine without the game, on a fixed scene built in code. One benchmark steps whole
 * frames; the other collects the desktop draw list again and again from a scene that stands still.
 * Both create the host before the scene, since the objects are made in the running engine, and
 * step twice before timing so that the first frames of new objects are not counted.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/DesktopDrawList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Screen.h"
#include "engine/TestHost.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace {

// A little work every frame, as the game's behaviours do.
class Spinner : public engine::Component {
public:
    // The angle grows by 1.5 degrees a frame and is not wrapped, so each update hands the
    // transform a new value: a full turn takes 240 frames.
    void Update() override { transform()->SetLocalEulerAngles({0, angle += 1.5f, 0}); }
    float angle = 0;
};

constexpr int kObjects = 300;
constexpr int kPanels = 60;

// A steady scene: a few hundred objects that update, shapes, and an interface of
// images, texts and buttons under a canvas group.
void BuildScene() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 3, -10});

    for (int i = 0; i < kObjects; ++i) {
        auto* go = engine::GameObject::Create("Object" + std::to_string(i));
        // Rows of 20 along x, one row per unit of z: object 45 stands at x = 45 % 20 - 10 = -5 and
        // z = 45 / 20 = 2. The 300 objects fill 15 rows.
        go->transform()->SetPosition({static_cast<float>(i % 20) - 10, 0.5f, static_cast<float>(i / 20)});
        go->AddComponent<Spinner>();
        // Every third object is drawn, 100 in all. As 3 and 4 share no factor, the indices 0, 3,
        // 6, 9 give the shape values 0, 3, 2, 1, so all four are used equally.
        if (i % 3 == 0)
            go->AddComponent<engine::MeshRenderer>()->SetShape(static_cast<engine::PrimitiveShape>(i % 4));
    }

    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = engine::GameObject::CreateWith<engine::RectTransform>("Panel" + std::to_string(i),
                                                                            root->transform());
        auto* rt = panel->GetComponent<engine::RectTransform>();
        rt->SetSizeDelta({300, 80});
        // Three columns, 320 apart, and 20 rows, 90 apart: panel 7 is in column 1 and row 2, at x
        // = 0 and y = 180 - 900 = -720.
        rt->SetAnchoredPosition(
            {static_cast<float>(i % 3) * 320 - 320, static_cast<float>(i / 3) * 90 - 900});
        panel->AddComponent<engine::Image>()->SetSprite("panel");
        auto* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", panel->transform());
        label->GetComponent<engine::RectTransform>()->Stretch();
        label->AddComponent<engine::Text>()->SetText("Panel <sprite=0> " + std::to_string(i));
        // The same test as the column number, so the buttons are the 20 panels of the left column.
        if (i % 3 == 0)
            panel->AddComponent<engine::Button>();
    }
}

void BM_SteadyEngineFrame(benchmark::State& state) {
    engine::TestHost host;
    BuildScene();
    host.Step(2);
    for (auto _ : state)
        host.Step();
    // One item is one frame, so the items per second in the report are frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SteadyEngineFrame)->Unit(benchmark::kMicrosecond);

// What the window asks of the engine every frame on top of the frame itself.
void BM_DesktopDrawList(benchmark::State& state) {
    engine::TestHost host;
    BuildScene();
    host.Step(2);
    // The host is not stepped here, so every pass collects the same scene.
    for (auto _ : state) {
        auto list = app::CollectDrawList(engine::Screen::width(), engine::Screen::height());
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_DesktopDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
