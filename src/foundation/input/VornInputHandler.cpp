/*
 * Forwards gestures from the VornInput singleton to this component's own events while it is
 * enabled.
 */
#include "foundation/input/VornInputHandler.h"

#include "foundation/input/VornInput.h"

namespace VORN {

void VornInputHandler::OnEnable() {
    const Ref<VornInput> found = VornInput::Instance();
    if (!found) {
        return;
    }
    VornInput& input = *found;
    input.OnGestureInput.Add(this, [this](GestureInputType gesture) { OnSwipe.Raise(gesture); });
    // A double tap raises both events, since OnGestureInput above carries it to OnSwipe too.
    input.OnDoubleTap.Add(this, [this] { OnDoubleTap.Raise(); });
}

void VornInputHandler::OnDisable() {
    if (VornInput::IsInstantiated()) {
        VornInput::Instance()->OnGestureInput.RemoveAll(this);
        VornInput::Instance()->OnDoubleTap.RemoveAll(this);
    }
}

VORN_REFLECT(VornInputHandler, Component) {
    FIELDS(OnSwipe, OnDoubleTap);
}

} // namespace VORN
