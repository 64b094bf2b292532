#pragma once

#include <string>

namespace VORN::Tarnox {

enum class HoverboardPowerType {
    None,
    SuperJump,
    StayLow,
    SuperSpeed,
    Speed,
    DoubleJump,
    SmoothDrift,
    ZapSideways,
    Vanity
};

/// One power that a board brings to a run.
struct HoverboardPower {
    std::string ToString() const;

    /// Picks the run's effect; one without an effect, or an unknown name (`None`), adds nothing.
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string CustomPowerEffectId; ///< Empty for the type's standard effect; an unknown id adds no effect.
};

} // namespace VORN::Tarnox
