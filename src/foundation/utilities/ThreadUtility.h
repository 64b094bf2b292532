#pragma once

namespace VORN {

namespace ThreadUtility {

/// The editing tools hold their main thread this long to see a slow step; the running game never blocks its main
/// thread, so this does nothing.
inline void BlockMainThread(float delayTime) {}

} // namespace ThreadUtility

} // namespace VORN
