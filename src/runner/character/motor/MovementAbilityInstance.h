#pragma once

#include "runner/character/motor/CharacterAbilityBlueprint.h"
#include "runner/character/motor/CharacterAbilityInstance.h"
#include "runner/character/motor/CollisionAbility.h"
#include "runner/character/motor/JumpAbility.h"
#include "runner/character/motor/LaneChangeAbility.h"
#include "runner/character/motor/MovementAbility.h"
#include "runner/character/motor/RollAbility.h"

namespace VORN::Tarnox {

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
