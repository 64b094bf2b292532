#pragma once

#include "engine/render/Sprite.h"
#include "records/crew/BoardData.h"
#include "records/crew/HoverboardPower.h"

namespace VORN::Tarnox {

/// How the screens draw a board power's icon unless its variation overrides it.
struct HoverboardPowerUIVisuals {
    HoverboardPowerType PowerType = HoverboardPowerType::None;
    Ref<Sprite> Icon;
    Color BackgroundIconColor;
    Color ForegroundIconColor;
};

/// The icons of the board powers: one asset, "board_power_visuals", shared by the run and the crew screens.
class BoardPowerVisuals final : public DataAsset {
public:
    /// Null for a type without an icon.
    const HoverboardPowerUIVisuals* Find(HoverboardPowerType type) const;

    std::vector<HoverboardPowerUIVisuals> Visuals; ///< One a power; a type listed twice takes the first.

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
