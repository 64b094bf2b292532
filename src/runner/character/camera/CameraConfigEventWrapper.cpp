/*
 * Binds a config's on and off state to two optional channels.
 */
#include "runner/character/camera/CameraConfigEventWrapper.h"

#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

void CameraConfigEventWrapper::Initialize() {
    // The base switches the config off first, so it starts inactive until a channel speaks.
    CameraConfigWrapper::Initialize();
    if (_onEvent) {
        _onEvent->AddListener(this, [this] { SetIsActive(true); });
    }
    if (_offEvent) {
        _offEvent->AddListener(this, [this] { SetIsActive(false); });
    }
}

void CameraConfigEventWrapper::Uninitialize() {
    // Removes by owner, which covers the lambdas added above without keeping handles to them.
    for (const Ref<EventChannel>& channel : {_onEvent, _offEvent}) {
        if (channel) {
            channel->RemoveListeners(this);
        }
    }
}

VORN_REFLECT(CameraConfigEventWrapper, CameraConfigWrapper) {
    FIELDS(_onEvent, _offEvent);
}

} // namespace VORN::Tarnox
