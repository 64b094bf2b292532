/*
 * Registers the expiration types None, Time and Runs with enum reflection.
 */
#include "profile/models/ExpirableValue.h"

namespace VORN::Tarnox {

VORN_ENUM(ExpirationType, None, Time, Runs);

} // namespace VORN::Tarnox
