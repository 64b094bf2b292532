/*
 * Turns a share of the parent canvas's size into a local position. OnCreate finds the canvas, and
 * SetPosition depends on it.
 */
#include "ui/transitions/NormalizedPositionController.h"

#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

void NormalizedPositionController::OnCreate() {
    const Transform* parent = GetTransform().Parent();
    // A canvas further up the hierarchy does not count.
    if (parent && parent->Owner().GetComponent<Canvas>()) {
        _canvasRect = &parent->Owner().GetRectTransform();
        return;
    }
    AppLegacyLoggers::Instance().UI.Error(
        "NormalizedPositionController is expected to be placed on the child of a "
        "canvas! This must be addressed for position related animations to function.");
}

void NormalizedPositionController::SetPosition(Vec2 position) {
    // On a canvas 1920 wide, an x of 0.5 gives 960; z is kept.
    if (std::exchange(_position, position) != position && _canvasRect)
        GetTransform().SetLocalPosition({_canvasRect->Size() * position, GetTransform().LocalPosition().z});
}
VORN_REFLECT(NormalizedPositionController, Component) {}

} // namespace VORN::Tarnox
