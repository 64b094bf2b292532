#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Turns a tunnel's trigger into signals for effects.
class TunnelEffectsModifier final : public Component {
public:
    void OnEnterTunnel();
    void OnExitTunnel();

private:
    VORN_REFLECTED;

    Ref<EventChannel> _enterEvent;
    Ref<EventChannel> _exitEvent;
};

} // namespace VORN::Tarnox
