#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// A thing that a spawner puts on the track and tells how it was placed; the run's pickups are such things. Lives on
/// the pooled object, as long as it does; main thread only.
class SpawnedItem : public Component {
public:
    /// As its spawner places it: in the air (on a jump's arc) or not, and at which depth of the track.
    virtual void OnSpawned(bool isInAir, float spawnZ) = 0;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
