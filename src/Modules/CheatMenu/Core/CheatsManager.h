#pragma once
#include <memory>

#include "engine/Object.h"

namespace CheatMenu {

class CheatContent;
class CheatMenuCanvas;

// Starts the overlay for a content object. Whatever scene object owns the cheats
// calls Initialize; call Deinitialize before initializing again.
class CheatsManager {
public:
    static inline std::shared_ptr<CheatContent> content;
    static inline engine::Ref<CheatMenuCanvas> cheatPanel;

    static void Initialize(std::shared_ptr<CheatContent> content_);
    static void Deinitialize();
    static const std::shared_ptr<CheatContent>& Content() { return content; }
};

} // namespace CheatMenu
