#pragma once

#include "records/crew/HoverboardPower.h"

#include <string>

namespace VORN::Tarnox {

/// The power, price and icon of a plain board or of one upgrade.
struct BoardVariationData {
    bool HasIconVisualOverride() const {
        return !OverrideIcon.empty() || !IconForegroundColor.empty() || !IconBackgroundColor.empty();
    }

    /// Its power in a run; an unknown name reads as `None`, no power.
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string UnlockProduct;       ///< The product id that buys it; empty for none.
    std::string ReferenceId;         ///< "board.upgrade".
    std::string OverrideIcon;        ///< An image asset id in place of the power's icon, or empty.
    std::string IconForegroundColor; ///< "#RRGGBB", or empty for the power's; a wrong text gives the default colour.
    std::string IconBackgroundColor; ///< "#RRGGBB", or empty for the power's; a wrong text gives the default colour.
    std::string Name;                ///< The text key of the power's name; empty for the power type's own.
    std::string CustomPowerEffectId; ///< Empty for the power type's standard effect; an unknown id adds no effect.
};

} // namespace VORN::Tarnox
