#pragma once

#include "runner/world/entities/AutoDespawner.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

class RunnerBody;

/// Despawns when the runner has passed a place, or the run ends. It moves with the world.
class CharacterDistanceDespawner final : public AutoDespawner {
public:
    /// `despawnDistance` is a world z.
    void Init(Ref<RunnerBody> character, float despawnDistance);
    void DespawnAll() override;

private:
    VORN_REFLECTED;

    bool ShouldDespawn() const override;
    void HandleWorldRepositioned(float amount);

    Ref<EventChannel> _gameEndedRun; ///< May be unset.
    float _despawnDistance = 0;
    Ref<RunnerBody> _character;
};

} // namespace VORN::Tarnox
