#pragma once
#include <memory>
#include <vector>

#include "Modules/CheatMenu/Utils/ResourceAsset.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace engine {
class Button;
class CanvasGroup;
class EventSystem;
class GameObject;
class Transform;
} // namespace engine

namespace CheatMenu {

class CheatContent;
class Widget;
class WidgetsContainer;

// The overlay's root: a draggable open button and the panel of widgets built
// from the bound content.
class CheatMenuCanvas : public engine::Component {
public:
    static ResourceAsset<CheatMenuCanvas> asset;

    // Set in the template.
    engine::Template eventSystemPrefab;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::CanvasGroup> openButtonCanvasGroup;
    engine::Ref<engine::CanvasGroup> cheatPanelCanvasGroup;
    engine::Ref<engine::GameObject> cheatPanelRoot;
    engine::Ref<engine::Transform> widgetsRoot;
    std::shared_ptr<WidgetsContainer> widgetsContainer;

    std::vector<engine::Ref<Widget>> widgets;
    std::shared_ptr<CheatContent> cheatContent;
    engine::Ref<engine::EventSystem> createdEventSystem;

    // Binds the content and builds its widgets after any already built.
    void Initialize(std::shared_ptr<CheatContent> content);
    void ShowCheatPanel();
    void HideCheatPanel();
    void SetOpenButtonAlpha(float alpha);
    void SetCheatPanelAlpha(float alpha);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateWidgets();
    void UnbindContent();
};

} // namespace CheatMenu
