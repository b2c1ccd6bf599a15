/*
 * Appends the world first, then the interface, since later items cover earlier ones.
 */
#include "app/DesktopDrawList.h"

namespace app {

DrawList CollectDrawList(int width, int height) {
    DrawList list;
    AddWorld(list, width, height);
    AddInterface(list, width, height);
    return list;
}

} // namespace app
