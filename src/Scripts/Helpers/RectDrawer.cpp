#include "Scripts/Helpers/RectDrawer.h"

#include "engine/Application.h"

engine::Vector3 RectDrawer::GizmoCenter() const {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
}

engine::Vector3 RectDrawer::GizmoSize() const {
    return {rect.width, rect.height, 0};
}

void RectDrawer::OnDrawGizmosSelected() const {
    if (!engine::Application::isEditor())
        return;
    // An editor build would draw the box of GizmoCenter and GizmoSize in rectColor here.
}
