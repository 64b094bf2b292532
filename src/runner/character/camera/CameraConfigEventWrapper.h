/*
 * Adds channel listening to the switchable config; `Initialize` and `Uninitialize` belong together
 * as a pair.
 */
#pragma once

#include "runner/character/camera/CameraConfigWrapper.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// One that channels switch.
class CameraConfigEventWrapper final : public CameraConfigWrapper {
public:
    void Initialize() override;
    void Uninitialize() override;

private:
    VORN_REFLECTED;

    // Either may be left unset; the config then can't be switched that way by a channel.
    Ref<EventChannel> _onEvent;
    Ref<EventChannel> _offEvent;
};

} // namespace VORN::Tarnox
