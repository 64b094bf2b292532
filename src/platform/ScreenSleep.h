#pragma once

namespace VORN::Platform {

/// Whether the display may dim and lock while the game runs. Main thread only.
namespace ScreenSleep {

/// Keeps the screen from dimming or locking for the rest of the run: a game that is watched more than touched would
/// otherwise go dark under the player.
void Never();
bool IsNever();

} // namespace ScreenSleep

} // namespace VORN::Platform
