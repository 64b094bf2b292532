#pragma once

#include "core/Event.h"
#include "runner/character/camera/CameraConfig.h"

namespace VORN::Tarnox {

/// A config that can be switched on and off.
class CameraConfigWrapper : public Trackable {
public:
    virtual ~CameraConfigWrapper() = default;

    virtual void Initialize() { SetIsActive(false); }
    virtual void Uninitialize() {}

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

    Ref<CameraConfig> Config;
    Event<Ref<CameraConfig>> StateChanged;

private:
    bool _isActive = false;
};

} // namespace VORN::Tarnox
