/*
 * Passes the runner's motor events, stumbles and points on to the two mission helpers, and watches
 * for obstacles that the runner gets past. Start finds the helpers and the character and
 * subscribes; OnDestroy undoes it. The events need no polling, but obstacles do: on each frame of
 * an active, unpaused run, Update first settles the obstacles it already knows and then scans
 * ahead for new ones.
 */
#include "runner/flow/MissionRunEvents.h"

#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/common/SystemProvider.h"
#include "meta/events/missions/MissionConditionHelper.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/TarnoxEntity.h"

#include <algorithm>
#include <array>

namespace VORN::Tarnox {

void MissionRunEvents::Start() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    if (!provider)
        return;
    // Either helper may be absent, which is why the handlers test each one before use.
    _targets = provider->GetSystem<MissionTargetHelper>();
    _conditions = provider->GetSystem<MissionConditionHelper>();
    if (const auto characters = provider->GetSystem<MainCharacterSystem>())
        _character = characters->MainCharacter();
    // Without a character nothing is subscribed, the points included, and Update finds nothing to
    // do.
    if (!_character)
        return;
    CharacterMotorEvents& events = _character->Motor()->Events();
    events.OnJumpStarted.Add(this, &MissionRunEvents::HandleJump);
    events.OnRollStarted.Add(this, &MissionRunEvents::HandleRoll);
    events.OnLand.Add(this, &MissionRunEvents::HandleLand);
    events.OnLaneChangeFinished.Add(this, &MissionRunEvents::HandleLaneChanged);
    events.OnFlightStarted.Add(this, &MissionRunEvents::HandleFlightStarted);
    events.OnFallStarted.Add(this, &MissionRunEvents::HandleFallStarted);
    _character->Stumble()->OnStumble.Add(this, &MissionRunEvents::HandleStumble);
    AppManagers::CoreRunner().RunSessionData.Points.Current.OnChanged.Add(this, &MissionRunEvents::HandlePointsChanged);
}

// The points belong to the run session and not to the character, so they are released before the
// check for one.
void MissionRunEvents::OnDestroy() {
    AppManagers::CoreRunner().RunSessionData.Points.Current.OnChanged.RemoveAll(this);
    if (!_character)
        return;
    CharacterMotorEvents& events = _character->Motor()->Events();
    // The events take different arguments, but their common base lets one loop clear them. An
    // event added in Start must be listed here as well.
    for (auto* event : std::initializer_list<Detail::ListenerList*>{&events.OnJumpStarted, &events.OnRollStarted,
                                                                    &events.OnLand, &events.OnLaneChangeFinished,
                                                                    &events.OnFlightStarted, &events.OnFallStarted})
        event->RemoveAll(this);
    _character->Stumble()->OnStumble.RemoveAll(this);
}

void MissionRunEvents::HandleJump(const JumpEventData& jump) {
    if (_targets)
        _targets->HandleCharacterJump(jump.IsUserTriggeredJump);
    if (_conditions)
        _conditions->HandleCharacterJump(jump.IsUserTriggeredJump);
}

void MissionRunEvents::HandleRoll() {
    if (_targets)
        _targets->HandleCharacterRoll();
    if (_conditions)
        _conditions->HandleCharacterRoll();
}

void MissionRunEvents::HandleLand() {
    // Without graphics the landing counts as one that was not on a train.
    if (_targets)
        _targets->HandleCharacterLand(_character->Graphics() && _character->Graphics()->LandedOnTrain());
    if (_conditions)
        _conditions->HandleLanded();
}

void MissionRunEvents::HandleLaneChanged() {
    // The motor also reports its start as a lane change; a run is not under way then.
    if (!AppManagers::Run().IsInActiveRun)
        return;
    if (_targets)
        _targets->HandleCharacterChangedLane();
    // The conditions also get the sideways position of the body, while the targets learn only that
    // a change took place.
    if (_conditions)
        _conditions->HandleCharacterChangedLane(_character->Motor()->WorldBodyCenterPosition().x);
}

void MissionRunEvents::HandleStumble(const DeathCause& cause) {
    if (_targets)
        _targets->HandleCharacterStumble(cause.EntityType.Get());
}

// Sends the current points together with the previous ones, so that the targets can tell what was
// gained.
void MissionRunEvents::HandlePointsChanged() {
    if (!_targets)
        return;
    const RunSessionData& session = AppManagers::CoreRunner().RunSessionData;
    _targets->HandlePointsChanged(session.Points.Current.Value(), session.PrevPointsEarned());
}

void MissionRunEvents::HandleFlightStarted() {
    if (_conditions)
        _conditions->HandleFlightStarted();
}

void MissionRunEvents::HandleFallStarted() {
    if (_conditions)
        _conditions->HandleFallStarted();
}

void MissionRunEvents::Update() {
    const RunStatus& run = AppManagers::Run();
    // Forgetting the obstacles on death or at the end of a run keeps the one that the runner died
    // at from counting as passed, and keeps old ones out of the next run.
    if (!_character || !_blockerPassed || !run.IsInActiveRun || !_character->Stumble()->IsAlive()) {
        _blockers.clear();
        return;
    }
    // A pause keeps the list, so obstacles already noticed still count after it.
    if (run.IsRunPaused)
        return;
    const float z = _character->Motor()->WorldPlacerPosition().z;
    std::erase_if(_blockers, [&](const Blocker& blocker) {
        // An entity that is gone or switched off is dropped without raising the channel, as it was
        // not passed.
        if (!blocker.Entity || !blocker.Back || !blocker.Entity->Owner().ActiveInHierarchy())
            return true;
        // Passed means that the far end lies behind the runner. With a far end at 120, the
        // obstacle is kept at 119 and at 120, and is raised and removed at 120.5.
        if (blocker.Back->WorldBounds().Max().z >= z)
            return false;
        _blockerPassed->Raise();
        return true;
    });
    // Scanning comes after the removal, so an obstacle found now is first tested on the next
    // frame.
    LookForBlockers();
}

void MissionRunEvents::LookForBlockers() {
    const Vec3 body = _character->Motor()->WorldBodyCenterPosition();
    std::array<Ref<Collider>, 64> found;
    // Narrower than a lane, so that only what stands in the runner's own lane is seen.
    const float halfWidth = WorldConstants::CellWidth / 4;
    // The box starts at the body and reaches `_lookAhead` forward. With 40 and a body at 100, its
    // centre is at 120 and its half length 20, so it covers 100 to 140. At most 64 colliders fit
    // in the buffer.
    const int count =
        Physics::OverlapBox({body.x, body.y, body.z + _lookAhead / 2}, {halfWidth, 10, _lookAhead / 2}, found);
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
        // The entity may sit on the collider's own object or on its direct parent; higher
        // ancestors are not searched.
        Ref<TarnoxEntity> entity = collider->GetComponent<TarnoxEntity>();
        if (const Transform* parent = collider->GetTransform().Parent(); parent && !entity)
            entity = parent->Owner().GetComponent<TarnoxEntity>();
        if (!entity || !IsBlockerType(entity->EntityType().Get()))
            continue;
        // One entry per entity makes an obstacle of several colliders count once. If they end at
        // 50 and 58, `Back` becomes the one at 58, so it is not passed while the runner is still
        // beside the longer part.
        const auto known = std::ranges::find(_blockers, entity, &Blocker::Entity);
        if (known == _blockers.end())
            _blockers.push_back({entity, collider});
        else if (collider->WorldBounds().Max().z > known->Back->WorldBounds().Max().z)
            known->Back = collider;
    }
}

// A missing type never matches. Types are compared through NamedAsset and not by pointer.
bool MissionRunEvents::IsBlockerType(const EntityType* type) const {
    return type && std::ranges::any_of(_blockerTypes, [type](const Ref<EntityType>& blocker) {
               return NamedAsset::Equals(blocker.Get(), type);
           });
}

VORN_REFLECT(MissionRunEvents, Component) {
    FIELDS(_blockerPassed, _blockerTypes, _lookAhead);
}

} // namespace VORN::Tarnox
