/*
 * Announces a config's switch only when its state really changes.
 */
#include "runner/character/camera/CameraConfigWrapper.h"

#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void CameraConfigWrapper::SetIsActive(bool active) {
    // Stores the new state before raising, so listeners that ask `IsActive` get the new answer.
    if (std::exchange(_isActive, active) != active) {
        StateChanged.Raise(Config);
    }
}

VORN_REFLECT(CameraConfigWrapper) {
    FIELD(Config);
}

} // namespace VORN::Tarnox
