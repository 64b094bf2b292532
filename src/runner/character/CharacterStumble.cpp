/*
 * Decides whether an impact makes the runner stumble, die, revive or carry on. A state and the
 * time spent in it drive this: `Stumble` and `Kill` react to impacts, while `UpdateStumbleState`
 * ends the timed states. Powers register as owners of invincibility or of auto revive, and each
 * effect lasts as long as its list has an owner. `InitializeStumble` has to come before a run,
 * since it looks up the tutorial and sets the duration that the update compares with.
 */
#include "runner/character/CharacterStumble.h"

#include "core/EngineRandom.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "runner/character/DeathCause.h"
#include "runner/character/StumbleData.h"
#include "runner/session/RunTutorial.h"
#include "runner/world/entities/EntityType.h"

namespace VORN::Tarnox {

namespace {

using Owners = std::vector<const void*>;

void ReportMisuse(std::string_view attempt, const StumbleOwner& owner) {
    const std::string message = fmt::format("[CharacterStumble] Attempting to {}. Owner is {}", attempt, owner.Text());
    AppLegacyLoggers::Instance().Meta.Warning(message);
    FirebaseCrashlyticsWrapper::Log(message);
}

// Owners are told apart by address alone. A duplicate is reported and refused, so one removal is
// enough to release an owner.
bool AddOwner(Owners& owners, const StumbleOwner& owner, std::string_view what) {
    if (std::ranges::find(owners, owner.Address()) != owners.end()) {
        ReportMisuse(fmt::format("add {} twice", what), owner);
        return false;
    }
    owners.push_back(owner.Address());
    return true;
}

// False tells the caller that nothing was removed, so that a stray call cannot end an effect that
// others still hold.
bool RemoveOwner(Owners& owners, const StumbleOwner& owner, std::string_view what) {
    if (std::erase(owners, owner.Address()) == 0) {
        ReportMisuse(fmt::format("remove unregistered {}", what), owner);
        return false;
    }
    return true;
}
} // namespace

std::string StumbleOwner::Text() const {
    if (!_object)
        return fmt::format("{}", _address);
    const Type* type = TypeOf<Object>().MostDerived(const_cast<Object*>(_object)).ValueType;
    return fmt::format("{} ({})", _object->Name(), type->DisplayName());
}

bool CharacterStumble::HeadstartAllowed() const {
    return _state == State::Normal || _state == State::Stumbling || _state == State::Invincible;
}

// Restarts the timer with each change, so the timer always means time in the present state.
// Setting `_state` directly would let an old time end the new state at once.
void CharacterStumble::Enter(State state) {
    _state = state;
    _stumbleTimer = 0;
}

// The configured duration is restored for each run. A runner who starts out stumbling enters that
// state without `OnStumble`, so listeners hear of no impact.
void CharacterStumble::InitializeStumble() {
    _tutorialSystem = SystemProvider::Instance()->GetSystemOf<RunTutorial>();
    StumbleDuration = _stumbleDuration;
    ResetStumbleState();
    if (_startStumbled) {
        Enter(State::Stumbling);
    }
}

void CharacterStumble::ResetStumbleState() {
    if (IsStumbling()) {
        OnStumbleRecovered.Raise();
        OnStumbleReset.Raise();
    }
    Enter(State::Normal);
    _isAlive.SetValue(true);
}

// A reviving or deadly stumbling runner whose own time is not up can reach the last branch, but
// `RecoverIfStumbling` acts only on a plain stumble. With a duration of 5 seconds, a runner who
// stumbles once is back to normal just after 5.
void CharacterStumble::UpdateStumbleState() {
    _stumbleTimer += Time::DeltaTime();
    if (_state == State::Reviving && _stumbleTimer > _postReviveInvincibilityDuration) {
        Enter(State::Normal);
    } else if (_state == State::StumblingToDeath && _stumbleTimer > _stumbleToDeathDuration) {
        Kill(LastDeathCause);
    } else if (_stumbleTimer > StumbleDuration) {
        RecoverIfStumbling();
    }
}

// The first stumble is forgiven after a while; a second one during that time leads to death once
// `_stumbleToDeathDuration` has passed. In the remaining states, such as reviving, only the
// channel is raised. The state changes before `OnStumble`, so listeners see the new one.
void CharacterStumble::Stumble(const DeathCause& cause) {
    if (_state == State::Invincible) {
        return;
    }
    if (_state == State::Normal) {
        Enter(State::Stumbling);
        OnStumble.Raise(cause);
    } else if (_state == State::Stumbling) {
        Enter(State::StumblingToDeath);
        LastDeathCause = cause;
        LastDeathCause.WasStumbling = true;
        OnStumble.Raise(LastDeathCause);
    }
    if (_characterStumbleEvent) {
        _characterStumbleEvent->Raise();
    }
}

// The order of the checks matters. The cause is stored first because the auto revive passes it on,
// and an auto revive or a tutorial rewind returns before the runner is marked as dead, so
// `OnKilled` stays silent for both.
void CharacterStumble::Kill(DeathCause cause) {
    if (_state == State::Invincible) {
        return;
    }
    LastDeathCause = cause;
    if (IsAutoReviveEnabled()) {
        ExecuteAutoRevive();
        return;
    }
    if (_state == State::Killed) {
        return;
    }
    if (_tutorialSystem && _tutorialSystem->IsRunTutorialActive()) {
        _tutorialSystem->SetDeathCause(cause);
        _tutorialSystem->RewindToLastCheckpoint();
        return;
    }

    _isAlive.SetValue(false);
    Enter(State::Killed);
    // `cause` is this method's own copy, so the random animation reaches the listeners of
    // `OnKilled` but not `LastDeathCause`. With an empty list the animation stays as it came.
    if (const int count = static_cast<int>(_possibleDeathAnimations.size()); count > 0) {
        cause.DeathAnimation = _possibleDeathAnimations[EngineRandom::Range(0, count)];
    }
    if (const auto channel =
            cause.IsHeadOnWith(_movingTrainType) ? _characterHitByMovingTrainEvent : _characterCaughtEvent) {
        channel->Raise();
    }
    OnKilled.Raise(cause);
}

void CharacterStumble::Revive() {
    _isAlive.SetValue(true);
    // A flight given as a revive bonus has registered just before, and stays invincible.
    Enter(_invincibleOwners.empty() ? State::Reviving : State::Invincible);
}

// Listeners get the cause while the old state still stands, and a stumble is called off before
// `Revive` replaces it.
void CharacterStumble::ExecuteAutoRevive() {
    OnAutoRevive.Raise(LastDeathCause);
    if (IsStumbling()) {
        OnStumbleRecovered.Raise();
    }
    Revive();
    _playerAutoReviveEvent->Raise();
}

// A stumble that already leads to death is left alone, so it cannot be recovered from here.
void CharacterStumble::RecoverIfStumbling() {
    if (_state == State::Stumbling) {
        Enter(State::Normal);
        OnStumbleRecovered.Raise();
    }
}

// Invincibility cuts a stumble short, and its listeners are told so before the state is replaced.
void CharacterStumble::AddInvincibilityOwner(StumbleOwner owner, bool) {
    if (!AddOwner(_invincibleOwners, owner, "invincibility")) {
        return;
    }
    if (IsStumbling()) {
        OnStumbleRecovered.Raise();
    }
    Enter(State::Invincible);
}

// Only the last owner to leave ends the effect: if a pogostick and another power overlap, the end
// of one keeps the runner invincible.
void CharacterStumble::RemoveInvincibilityOwner(StumbleOwner owner) {
    if (RemoveOwner(_invincibleOwners, owner, "invincibility") && _invincibleOwners.empty()) {
        Enter(State::Normal);
    }
}

void CharacterStumble::SetAutoRevive(StumbleOwner power, bool enable) {
    if (enable) {
        AddAutoReviveOwner(power);
    } else {
        RemoveAutoReviveOwner(power);
    }
}

// Leaves the state as it is; the list matters only when `Kill` asks whether to revive.
void CharacterStumble::AddAutoReviveOwner(StumbleOwner owner) {
    AddOwner(_autoreviveOwners, owner, "autorevive");
}

void CharacterStumble::RemoveAutoReviveOwner(StumbleOwner owner) {
    RemoveOwner(_autoreviveOwners, owner, "autorevive");
}

// A boundary is decided first, whatever the entity. Entity types are compared by address, so the
// list must hold the same objects that the causes refer to.
StumbleType CharacterStumble::GetStumbleType(const DeathCause& cause) const {
    if (cause.Type == DeathCauseType::Boundary) {
        return StumbleType::Boundary;
    }
    const bool minor =
        std::ranges::any_of(_stumbleEntities, [&](const EntityType* type) { return type == cause.EntityType; });
    return minor ? StumbleType::Minor : StumbleType::Normal;
}

StumbleData CharacterStumble::GetStumbleData(const DeathCause& cause) const {
    return {GetStumbleType(cause), cause.VerticalImpact, cause.HorizontalImpact};
}

VORN_REFLECT(CharacterStumble, Component) {
    FIELDS(OnStumble, OnKilled, OnAutoRevive, OnStumbleRecovered, OnStumbleReset);
    FIELDS(_characterCaughtEvent, _characterStumbleEvent, _characterHitByMovingTrainEvent, _playerAutoReviveEvent,
           _isAlive, _startStumbled, _stumbleDuration, _stumbleToDeathDuration, _postReviveInvincibilityDuration,
           _stumbleEntities, _movingTrainType, _possibleDeathAnimations);
}

} // namespace VORN::Tarnox
