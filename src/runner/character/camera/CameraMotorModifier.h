#pragma once

#include "runner/character/camera/CameraModifier.h"

#include <algorithm>
#include <vector>

namespace VORN::Tarnox {

class CharacterAbilityBlueprint;
class CharacterMotor;
class MainCharacterSystem;

/// Base of the modifiers that watch the runner's motor.
class CameraMotorModifier : public CameraModifier {
protected:
    CharacterMotor& Motor();
    /// The first of the entries whose ability the motor uses, or null.
    template <class Entry>
    static const Entry* FirstInUse(const std::vector<Entry>& entries, const CharacterMotor& motor) {
        const auto found =
            std::ranges::find_if(entries, [&](const Entry& entry) { return IsInUse(motor, entry.Ability); });
        return found == entries.end() ? nullptr : &*found;
    }
    static bool IsInUse(const CharacterMotor& motor, const CharacterAbilityBlueprint* ability);

private:
    VORN_REFLECTED;

    Ref<MainCharacterSystem> _mainCharacterSystem; ///< The scene's, when empty.
};

} // namespace VORN::Tarnox
