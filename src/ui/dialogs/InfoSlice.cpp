/*
 * Keeps the payload fetched in `PrepareShow`, so that `PrepareHide` can still reach the opener's
 * event.
 */
#include "ui/dialogs/InfoSlice.h"

namespace VORN::Tarnox {

void InfoSlice::PrepareShow() {
    _stateInfo = Payload<StateInfoWithCallbacks>();
    Slice::PrepareShow();
}

void InfoSlice::PrepareHide() {
    Slice::PrepareHide();
    // Without such a payload the screen closes silently.
    if (_stateInfo)
        _stateInfo->OnClose.Raise();
}

VORN_REFLECT(InfoSlice, Slice) {}

} // namespace VORN::Tarnox
