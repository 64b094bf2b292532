#pragma once

#include "engine/scene/Component.h"
#include "runner/character/motor/CharacterAbilityBlueprint.h"
#include "runner/character/motor/CharacterAbilityInstance.h"
#include "runner/character/motor/CollisionAbility.h"
#include "runner/character/motor/MovementAbility.h"
#include "runner/character/motor/MovementAbilityInstance.h"
#include "runner/character/motor/RollAbility.h"

namespace VORN::Tarnox {

class CharacterMotorConfig;

/// The runner's abilities. It combines those in use, and falls back on the config where none of them speaks.
/// An ability stays registered for the life of the component.
class CharacterMotorAbilities final : public Component {
public:
    /// Gives the instance to register users with: an earlier one of the same id, if there is one, else `ability`.
    template <class T>
    Shared<T> AddAbility(Shared<T> ability, bool process = true) {
        return Cast<T>(Add(std::move(ability), process));
    }
    /// Null when there is none; throws when it is of another kind.
    template <class T = CharacterAbilityInstance>
    Shared<T> GetAbility(std::string_view id) const {
        return Cast<T>(Find(id));
    }
    bool IsInUse(const CharacterAbilityBlueprint* blueprint) const;

    Shared<CharacterAbilityInstance> ShrinkAbility() const { return Find(_shrinkAbility->AbilityID()); }
    Shared<CharacterAbilityInstance> FastDiveAbility() const { return Find(_fastDiveAbility->AbilityID()); }

    /// Sorts out which abilities are in use. It runs by itself when one gets its first user or loses its last.
    void ProcessAbilities(Ref<CharacterMotorConfig> config);

    // Of values the strongest wins; multipliers, speed additions and dive speeds add up.
    float MinSpeed() const;
    float MaxSpeed() const;
    float Gravity() const;
    float JumpHeight() const;
    float AirJumpHeight() const;
    int JumpLimit() const;
    /// Null for ordinary jumps.
    const AnimationCurve* JumpCurveOverride() const;
    float LaneChangeDuration() const;
    float ColliderHeight() const;
    /// These two hold only when every ability that speaks agrees.
    bool NoLowerCollision() const;
    bool NoCornerCollision() const;
    float DiveSpeed() const;
    float RollDuration() const;

private:
    VORN_REFLECTED;

    template <class T>
    static Shared<T> Cast(const Shared<CharacterAbilityInstance>& ability) {
        return ability ? Shared<T>(ability, &dynamic_cast<T&>(*ability)) : nullptr;
    }

    void OnCreate() override;
    Shared<CharacterAbilityInstance> Add(Shared<CharacterAbilityInstance> ability, bool process);
    Shared<CharacterAbilityInstance> Find(std::string_view id) const;
    void HandleUserCountChanged(int count);
    float SpeedAddition(ToggleFloat MovementAbilityValues::* addition) const;

    Ref<CollisionAbility> _shrinkAbility;
    Ref<RollAbility> _fastDiveAbility;
    std::vector<Shared<CharacterAbilityInstance>> _abilities;
    Ref<CharacterMotorConfig> _config;

    // Those in use, by kind.
    std::vector<const MovementAbilityInstance*> _movementAbilities;
    std::vector<const JumpAbilityInstance*> _jumpAbilities;
    std::vector<const LaneChangeAbilityInstance*> _laneChangeAbilities;
    std::vector<const CollisionAbilityInstance*> _collisionAbilities;
    std::vector<const RollAbilityInstance*> _rollAbilities;
};

} // namespace VORN::Tarnox
