/*
 * Tracks who uses a live ability, limits a movement ability's blend and registers the fields of
 * each blueprint kind. Users are told apart by address alone, and listeners hear of a change after
 * the list is updated.
 */
#include "runner/character/motor/CharacterAbility.h"

#include "core/Math.h"

namespace VORN::Tarnox {

void CharacterAbilityInstance::RegisterUser(const void* user) {
    if (std::ranges::find(_users, user) == _users.end()) {
        _users.push_back(user);
        UserCountChanged.Raise(UserCount());
    }
}

void CharacterAbilityInstance::UnregisterUser(const void* user) {
    if (std::erase(_users, user) > 0) {
        UserCountChanged.Raise(UserCount());
    }
}

void MovementAbilityInstance::SetT(float t) {
    _t = Clamp01(t);
}

VORN_REFLECT(CharacterAbilityBlueprint, DataAsset) {
    type.Abstract();
    FIELD(_abilityId);
}

// The fields come from the values base, which an instance copies when it is built from the
// blueprint.
VORN_REFLECT(JumpAbility, CharacterAbilityBlueprint) {
    FIELDS(JumpLimit, JumpHeight, JumpHeightMultiplier, AirJumpHeight, JumpCurveOverride);
}

VORN_REFLECT(MovementAbility, CharacterAbilityBlueprint) {
    FIELDS(MinSpeedAddition, MaxSpeedAddition, Gravity, GravityMultiplier);
}

VORN_REFLECT(LaneChangeAbility, CharacterAbilityBlueprint) {
    FIELD(LaneChangeDuration);
}

VORN_REFLECT(CollisionAbility, CharacterAbilityBlueprint) {
    FIELDS(ColliderHeight, ColliderHeightMultiplier, NoLowerCollision, NoCornerCollision);
}

VORN_REFLECT(RollAbility, CharacterAbilityBlueprint) {
    FIELD(DiveSpeed);
}

} // namespace VORN::Tarnox
