#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/EventChannel.h"

#include <vector>

namespace VORN {
class Collider;
}

namespace VORN::Tarnox {

class CharacterInfo;
class EntityType;
class MissionConditionHelper;
class MissionTargetHelper;
class TarnoxEntity;
struct DeathCause;
struct JumpEventData;

/// Tells the missions' run systems what the runner does: its jumps, rolls, landings, lane changes and stumbles, the
/// run's points, and each obstacle in its lane that it gets past alive (raised on `_blockerPassed`). Sits in the main
/// scene beside the game controller and lives with it.
class MissionRunEvents final : public Component {
private:
    VORN_REFLECTED;

    struct Blocker {
        Ref<TarnoxEntity> Entity;
        Ref<Collider> Back; ///< Of the entity's colliders seen, the one that reaches furthest.
    };

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void HandleJump(const JumpEventData& jump);
    void HandleRoll();
    void HandleLand();
    void HandleLaneChanged();
    void HandleStumble(const DeathCause& cause);
    void HandlePointsChanged();
    void HandleFlightStarted();
    void HandleFallStarted();
    void LookForBlockers();
    bool IsBlockerType(const EntityType* type) const;

    Ref<EventChannel> _blockerPassed;
    std::vector<Ref<EntityType>> _blockerTypes; ///< What counts as an obstacle to get past.
    float _lookAhead = 40;                      ///< Units ahead of the runner that an obstacle is noticed in.

    Ref<CharacterInfo> _character;
    Ref<MissionTargetHelper> _targets;
    Ref<MissionConditionHelper> _conditions;
    std::vector<Blocker> _blockers;
};

} // namespace VORN::Tarnox
