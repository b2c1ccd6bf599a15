/*
 * Copies the label's text on each sample, looking the screen up while none is held. The first text
 * is stored once; frames without a label change nothing.
 */
#include "app/MassLabelWatch.h"

#include "Scripts/UI/Screens/InGameScreen/InGameScreen.h"
#include "engine/FindObjects.h"
#include "engine/UI/Text.h"

namespace app {

void MassLabelWatch::Sample() {
    if (!_screen)
        _screen = engine::FindObjectOfType<InGameScreen>();
    engine::Text* label = _screen ? _screen->massText.get() : nullptr;
    if (!label)
        return;
    if (!_seen) {
        _first = label->text();
        _seen = true;
    }
    _last = label->text();
}

} // namespace app
