#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Modules/CheatMenu/Core/CheatContent.h"
#include "Modules/CheatMenu/Core/CheatMenuCanvas.h"
#include "Modules/CheatMenu/Core/CheatMenuTemplates.h"
#include "Modules/CheatMenu/Core/CheatsManager.h"
#include "Modules/CheatMenu/Widgets/Widget.h"
#include "engine/GameObject.h"
#include "engine/Input/TestPointer.h"
#include "engine/Log.h"
#include "engine/TestHost.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace CheatMenuTests {

// A game's content as tests build it: counts "Unlock all" and lets the test add
// its own descriptions after the built-in ones.
class TestCheats : public CheatMenu::CheatContent {
public:
    int unlocks = 0;
    void OnUnlockAll() override { ++unlocks; }
    using CheatMenu::CheatContent::AddWidget;
};

inline engine::Vector2 CenterOf(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->transform())->GetScreenRect().center();
}

// An engine with the overlay's templates registered and, unless asked not to,
// an event system in the scene. The overlay is torn down after each test.
struct CheatMenuFixture : ::testing::Test {
    engine::TestHost host;
    engine::TestPointer pointer{host};
    engine::LogCapture log;
    std::shared_ptr<TestCheats> cheats = std::make_shared<TestCheats>();

    explicit CheatMenuFixture(bool withEventSystem = true) {
        CheatMenu::RegisterCheatMenuTemplates();
        if (withEventSystem)
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override { CheatMenu::CheatsManager::Deinitialize(); }

    CheatMenu::CheatMenuCanvas* Start() {
        CheatMenu::CheatsManager::Initialize(cheats);
        host.Step();
        return CheatMenu::CheatsManager::cheatPanel.get();
    }
    // Starts the overlay and taps its open button; the panel is laid out after it.
    CheatMenu::CheatMenuCanvas* StartOpen() {
        CheatMenu::CheatMenuCanvas* canvas = Start();
        pointer.Tap(CenterOf(canvas->openButton.get()));
        host.Step();
        return canvas;
    }
    void Tap(engine::Component* control) { pointer.Tap(CenterOf(control)); }

    template <class W> std::vector<W*> WidgetsOfKind(CheatMenu::CheatMenuCanvas* canvas) const {
        std::vector<W*> out;
        for (const auto& w : canvas->widgets)
            if (auto* typed = dynamic_cast<W*>(w.get()))
                out.push_back(typed);
        return out;
    }
    bool PanelShown(CheatMenu::CheatMenuCanvas* canvas) const {
        return canvas->cheatPanelRoot->activeSelf() && !canvas->openButton->gameObject()->activeSelf();
    }
};

} // namespace CheatMenuTests
