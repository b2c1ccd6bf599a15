/*
 * Builds the overlay by instantiating the canvas template and handing it the content object, and
 * tears it down again. The content and the panel are static, so one overlay is tracked at a time.
 * The panel is recorded only once the new instance proves to carry a CheatMenuCanvas.
 */
#include "Modules/CheatMenu/Core/CheatsManager.h"

#include "Modules/CheatMenu/Core/CheatContent.h"
#include "Modules/CheatMenu/Core/CheatMenuCanvas.h"
#include "Modules/CheatMenu/Utils/CheatMenuLog.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace CheatMenu {

void CheatsManager::Initialize(std::shared_ptr<CheatContent> content_) {
    if (!content_) {
        CheatMenuLog::Warning("No content given; the cheat menu is not built");
        return;
    }
    content = std::move(content_);
    const engine::Template* original = CheatMenuCanvas::asset.Value();
    if (!original) {
        CheatMenuLog::Warning("No CheatMenuCanvas resource found; the cheat menu is not built");
        return;
    }
    engine::GameObject* go = engine::Instantiate(*original);
    auto* canvas = go ? go->GetComponent<CheatMenuCanvas>() : nullptr;
    if (!canvas) {
        CheatMenuLog::Warning("The CheatMenuCanvas resource has no CheatMenuCanvas");
        // cheatPanel is not set yet, so Deinitialize could not find this instance; it has to be
        // destroyed here.
        if (go)
            engine::Object::Destroy(go);
        return;
    }
    cheatPanel = canvas;
    canvas->Initialize(content);
}

void CheatsManager::Deinitialize() {
    // Null when no panel was built; the content is still released below.
    if (CheatMenuCanvas* canvas = cheatPanel.get())
        engine::Object::Destroy(canvas->gameObject());
    cheatPanel.reset();
    content.reset();
}

} // namespace CheatMenu
