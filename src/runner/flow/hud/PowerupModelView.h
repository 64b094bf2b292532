#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

/// Shows a power's model from one channel to another.
class PowerupModelView final : public Component {
public:
    void SetVisibilityStatus(bool visible) { _powerupModelRoot->SetActive(visible); }

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;

    Ref<EventChannel> _enableChannel;
    Ref<EventChannel> _disableChannel;
    Ref<SceneObject> _powerupModelRoot;
};

} // namespace VORN::Tarnox
