/*
 * Registers this promotion display with its base's fields and none of its own.
 */
#include "records/economy/MeMenuPromotionDisplayData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MeMenuPromotionDisplayData, BasePromotionDisplayData) {}

} // namespace VORN::Tarnox
