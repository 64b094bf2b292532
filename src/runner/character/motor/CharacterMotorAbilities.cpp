/*
 * Works out the values the motor runs on by laying the abilities in use over the config's
 * defaults. `Add` stores an ability and listens for changes in its user count; `ProcessAbilities`
 * then sorts those with users into one list per kind, and the getters fold these lists on each
 * call. A newly used ability therefore counts only once the lists are rebuilt. The config must be
 * set before the getters that fall back on it are called. The lists hold plain pointers, kept
 * alive by the shared ones in `_abilities`.
 */
#include "runner/character/motor/CharacterMotorAbilities.h"

#include "core/EngineLog.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"
#include "runner/character/motor/CharacterAbilityInstance.h"
#include "runner/character/motor/CharacterMotorConfig.h"
#include "runner/character/motor/CollisionAbility.h"
#include "runner/character/motor/JumpAbility.h"
#include "runner/character/motor/LaneChangeAbility.h"
#include "runner/character/motor/MovementAbility.h"
#include "runner/character/motor/MovementAbilityInstance.h"
#include "runner/character/motor/RollAbility.h"

namespace VORN::Tarnox {
namespace {

constexpr std::plus Sum;
constexpr std::logical_and All;
// The ranges versions are objects and not function templates, so they can be passed on as a fold.
constexpr auto Largest = std::ranges::max;
constexpr auto Smallest = std::ranges::min;

/// Folds the switched-on values of one toggle, or gives `fallback` when there are none.
template <class Instance, class Values, class T, class Fold>
T Combine(const std::vector<const Instance*>& abilities, ToggleValue<T> Values::* toggle, Fold fold,
          std::type_identity_t<T> fallback) {
    // The first switched-on value replaces the fallback and is not folded with it: a height of 1.5
    // beats a default of 2 even under `Largest`.
    std::optional<T> result;
    for (const Instance* ability : abilities) {
        if (const auto& [on, value] = ability->*toggle; on) {
            result = result ? fold(*result, value) : value;
        }
    }
    return result.value_or(fallback);
}

template <class Instance>
void CollectInUse(const std::vector<Shared<CharacterAbilityInstance>>& all, std::vector<const Instance*>& inUse) {
    inUse.clear();
    for (const auto& ability : all) {
        // Keeps the order in which abilities were added, which decides the winner in
        // `JumpCurveOverride`.
        if (const auto* ofKind = dynamic_cast<const Instance*>(ability.get()); ofKind && ability->UserCount() > 0) {
            inUse.push_back(ofKind);
        }
    }
}

} // namespace

void CharacterMotorAbilities::OnCreate() {
    if (_shrinkAbility) {
        AddAbility(New<CollisionAbilityInstance>(*_shrinkAbility));
    }
    if (_fastDiveAbility) {
        AddAbility(New<RollAbilityInstance>(*_fastDiveAbility));
    }
}

Shared<CharacterAbilityInstance> CharacterMotorAbilities::Add(Shared<CharacterAbilityInstance> ability, bool process) {
    if (!ability) {
        EngineLog::Error("Attempting to add null-ability as character abilities. This should never happen.");
        return nullptr;
    }
    // IDs are unique here. On a duplicate the new instance is dropped, so callers must go on with
    // the returned one.
    if (auto existing = Find(ability->AbilityID())) {
        return existing;
    }
    _abilities.push_back(ability);
    ability->UserCountChanged.Add(this, &CharacterMotorAbilities::HandleUserCountChanged);
    // With `process` off, the lists stay as they were until something else rebuilds them.
    if (process) {
        ProcessAbilities(_config);
    }
    return ability;
}

Shared<CharacterAbilityInstance> CharacterMotorAbilities::Find(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_abilities, [id](const auto& ability) { return ability->AbilityID() == id; });
    return found == _abilities.end() ? nullptr : *found;
}

bool CharacterMotorAbilities::IsInUse(const CharacterAbilityBlueprint* blueprint) const {
    const auto ability = blueprint ? Find(blueprint->AbilityID()) : nullptr;
    // Reads the live user count and not the lists, so it is right even before a rebuild. A null or
    // unknown blueprint is not in use.
    return ability && ability->UserCount() > 0;
}

void CharacterMotorAbilities::HandleUserCountChanged(int count) {
    // Only the steps between 0 and 1 change whether an ability is in use. Going from 1 to 2 is
    // skipped; coming back from 2 to 1 costs a needless but harmless rebuild.
    if (count <= 1) {
        ProcessAbilities(_config);
    }
}

void CharacterMotorAbilities::ProcessAbilities(Ref<CharacterMotorConfig> config) {
    // Kept for the rebuilds that `Add` and the user counts set off later.
    _config = config;
    CollectInUse(_abilities, _movementAbilities);
    CollectInUse(_abilities, _jumpAbilities);
    CollectInUse(_abilities, _laneChangeAbilities);
    CollectInUse(_abilities, _collisionAbilities);
    CollectInUse(_abilities, _rollAbilities);
}

float CharacterMotorAbilities::SpeedAddition(ToggleFloat MovementAbilityValues::* addition) const {
    float sum = 0;
    for (const MovementAbilityInstance* ability : _movementAbilities) {
        if (const auto& [on, value] = ability->*addition; on) {
            // Scaled at each call, so no rebuild is needed when the factor changes: an addition of
            // 4 at 0.5 gives 2.
            sum += value * ability->T();
        }
    }
    return sum;
}

float CharacterMotorAbilities::MinSpeed() const {
    return _config->InitialTargetSpeed + SpeedAddition(&MovementAbilityValues::MinSpeedAddition);
}

float CharacterMotorAbilities::MaxSpeed() const {
    return _config->FinalTargetSpeed + SpeedAddition(&MovementAbilityValues::MaxSpeedAddition);
}

float CharacterMotorAbilities::Gravity() const {
    // Multipliers are added together and not multiplied: 0.5 and 0.75 give 1.25. The 1 applies
    // only when none is switched on.
    return Combine(_movementAbilities, &MovementAbilityValues::Gravity, Smallest, _config->Gravity) *
           Combine(_movementAbilities, &MovementAbilityValues::GravityMultiplier, Sum, 1);
}

float CharacterMotorAbilities::JumpHeight() const {
    return Combine(_jumpAbilities, &JumpAbilityValues::JumpHeight, Largest, _config->JumpHeight) *
           Combine(_jumpAbilities, &JumpAbilityValues::JumpHeightMultiplier, Sum, 1);
}

float CharacterMotorAbilities::AirJumpHeight() const {
    return Combine(_jumpAbilities, &JumpAbilityValues::AirJumpHeight, Largest, _config->AirJumpHeight) *
           Combine(_jumpAbilities, &JumpAbilityValues::JumpHeightMultiplier, Sum, 1);
}

int CharacterMotorAbilities::JumpLimit() const {
    // An ability can't take the first jump away: a limit of 0 still comes out as 1.
    return std::max(1, Combine(_jumpAbilities, &JumpAbilityValues::JumpLimit, Largest, 1));
}

const AnimationCurve* CharacterMotorAbilities::JumpCurveOverride() const {
    const auto first =
        std::ranges::find_if(_jumpAbilities, [](const auto* ability) { return ability->JumpCurveOverride.On; });
    // Points into the ability instance, so it is valid only as long as that lives.
    return first == _jumpAbilities.end() ? nullptr : &(*first)->JumpCurveOverride.Value;
}

float CharacterMotorAbilities::LaneChangeDuration() const {
    return Combine(_laneChangeAbilities, &LaneChangeAbilityValues::LaneChangeDuration, Smallest,
                   _config->LaneChangeDuration);
}

float CharacterMotorAbilities::ColliderHeight() const {
    return Combine(_collisionAbilities, &CollisionAbilityValues::ColliderHeight, Largest, _config->ColliderHeight) *
           Combine(_collisionAbilities, &CollisionAbilityValues::ColliderHeightMultiplier, Sum, 1);
}

bool CharacterMotorAbilities::NoLowerCollision() const {
    // Each ability that switches this on must agree: a single false among them wins, and with none
    // the answer is false.
    return Combine(_collisionAbilities, &CollisionAbilityValues::NoLowerCollision, All, false);
}

bool CharacterMotorAbilities::NoCornerCollision() const {
    return Combine(_collisionAbilities, &CollisionAbilityValues::NoCornerCollision, All, false);
}

float CharacterMotorAbilities::DiveSpeed() const {
    // The config's speed is only a fallback: abilities with -5 and -10 give -15, whatever the
    // config says.
    return Combine(_rollAbilities, &RollAbilityValues::DiveSpeed, Sum, _config->JumpDiveVelocityY);
}

float CharacterMotorAbilities::RollDuration() const {
    return _config->RollDuration;
}

VORN_REFLECT(CharacterMotorAbilities, Component) {
    FIELDS(_shrinkAbility, _fastDiveAbility, _config);
}

} // namespace VORN::Tarnox
