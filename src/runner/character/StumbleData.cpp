/*
 * Registers the names of the stumble types with reflection.
 */
#include "runner/character/StumbleData.h"

namespace VORN::Tarnox {

VORN_ENUM(StumbleType, Normal, Minor, Boundary);

} // namespace VORN::Tarnox
