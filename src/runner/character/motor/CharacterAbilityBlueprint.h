#pragma once

#include "engine/scene/Object.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
