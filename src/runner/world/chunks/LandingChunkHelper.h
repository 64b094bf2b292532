#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class EventChannelFloat;
}

namespace VORN::Tarnox {

class Chunk;

/// Tells a flight where its landing chunk was placed, by its own world z.
class LandingChunkHelper final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Announce();

    Ref<EventChannelFloat> _landingPlacedEvent;
    Ref<Chunk> _chunk;
};

} // namespace VORN::Tarnox
