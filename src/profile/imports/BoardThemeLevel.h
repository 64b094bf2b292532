/*
 * Tells whether a board's theme is owned and switched on.
 */
#pragma once

namespace VORN::Tarnox {

struct BoardThemeLevel {
    bool isOwned = false;
    bool isActive = false;
};

} // namespace VORN::Tarnox
