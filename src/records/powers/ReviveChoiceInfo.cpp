/*
 * Registers the names of the revive choices with the reflection system.
 */
#include "records/powers/ReviveChoiceInfo.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(ReviveChoiceType, None, Key, Ad, Ad_With_Bonus, Multiple_Ad_With_Bonus);

} // namespace VORN::Tarnox
