#pragma once

#include "core/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "foundation/common/ToggleValue.h"

namespace VORN::Tarnox {

using ToggleAnimationCurve = ToggleValue<AnimationCurve>;

// What each kind of ability can change. Only the values that are switched on count.

struct JumpAbilityValues {
    ToggleInt JumpLimit{false, 1};
    ToggleFloat JumpHeight{false, 3};
    ToggleFloat JumpHeightMultiplier{false, 1};
    ToggleFloat AirJumpHeight{false, 3};
    ToggleAnimationCurve JumpCurveOverride{false, AnimationCurve::Linear(0, 0, 1, 1)};
};

struct MovementAbilityValues {
    ToggleFloat MinSpeedAddition{false, 0};
    ToggleFloat MaxSpeedAddition{false, 0};
    ToggleFloat Gravity{false, -100};
    ToggleFloat GravityMultiplier{false, 1};
};

struct LaneChangeAbilityValues {
    ToggleFloat LaneChangeDuration{false, 0.5f};
};

struct CollisionAbilityValues {
    ToggleFloat ColliderHeight{false, 2};
    ToggleFloat ColliderHeightMultiplier{false, 1};
    ToggleBool NoLowerCollision;
    ToggleBool NoCornerCollision;
};

struct RollAbilityValues {
    ToggleFloat DiveSpeed{false, -90};
};

/// An authored change to how the runner moves:
///
///     high_jump: {type: JumpAbility, abilityId: high_jump, jumpHeight: [true, 40]}
class CharacterAbilityBlueprint : public DataAsset {
public:
    /// Instances are shared by this, so it must be unique.
    const std::string& AbilityID() const { return _abilityId; }

private:
    VORN_REFLECTED;

    std::string _abilityId;
};

class JumpAbility final : public CharacterAbilityBlueprint, public JumpAbilityValues {};
class MovementAbility final : public CharacterAbilityBlueprint, public MovementAbilityValues {};
class LaneChangeAbility final : public CharacterAbilityBlueprint, public LaneChangeAbilityValues {};
class CollisionAbility final : public CharacterAbilityBlueprint, public CollisionAbilityValues {};
class RollAbility final : public CharacterAbilityBlueprint, public RollAbilityValues {};

/// A live ability, which counts while anything uses it:
///
///     _ability = motor.Abilities().AddAbility(New<JumpAbilityInstance>(*_blueprint));
///     _ability->RegisterUser(this);
class CharacterAbilityInstance {
public:
    explicit CharacterAbilityInstance(std::string id) : _id(std::move(id)) {}
    virtual ~CharacterAbilityInstance() = default;

    const std::string& AbilityID() const { return _id; }
    int UserCount() const { return static_cast<int>(_users.size()); }
    /// Any address will do as a user. Registering twice, or unregistering a stranger, changes nothing.
    void RegisterUser(const void* user);
    void UnregisterUser(const void* user);

    Event<int> UserCountChanged;

private:
    std::string _id;
    std::vector<const void*> _users;
};

/// An instance with its own copy of a kind's values, which may be changed at any time.
template <class Values>
class AbilityInstanceOf : public CharacterAbilityInstance, public Values {
public:
    AbilityInstanceOf(const Values& values, std::string id) : CharacterAbilityInstance(std::move(id)), Values(values) {}
    template <std::derived_from<CharacterAbilityBlueprint> Blueprint>
    explicit AbilityInstanceOf(const Blueprint& blueprint) : AbilityInstanceOf(blueprint, blueprint.AbilityID()) {}

    virtual void Initialize(const Values& values) { static_cast<Values&>(*this) = values; }
};

using JumpAbilityInstance = AbilityInstanceOf<JumpAbilityValues>;
using LaneChangeAbilityInstance = AbilityInstanceOf<LaneChangeAbilityValues>;
using CollisionAbilityInstance = AbilityInstanceOf<CollisionAbilityValues>;
using RollAbilityInstance = AbilityInstanceOf<RollAbilityValues>;

/// Its speed additions are blended in by `SetT`; until then it adds nothing.
class MovementAbilityInstance : public AbilityInstanceOf<MovementAbilityValues> {
public:
    using AbilityInstanceOf::AbilityInstanceOf;

    void Initialize(const MovementAbilityValues& values) override {
        AbilityInstanceOf::Initialize(values);
        _t = 0;
    }
    float T() const { return _t; }
    /// Clamped to 0..1.
    void SetT(float t);

private:
    float _t = 0;
};

} // namespace VORN::Tarnox
