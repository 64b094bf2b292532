/*
 * Registers all nine jump settings for reflection; a new field must be added to the list as well.
 */
#include "runner/character/motor/CustomJumpSettings.h"

#include "runner/character/motor/CustomJumpingState.h"

namespace VORN::Tarnox {

VORN_REFLECT(CustomJumpSettings) {
    FIELDS(HeightCurve, Speed, Height, Distance, ApexTime, DisableDoubleTapDuringJump, EnableFastDive, DisallowJump,
           IsUserTriggeredJump);
}

} // namespace VORN::Tarnox
