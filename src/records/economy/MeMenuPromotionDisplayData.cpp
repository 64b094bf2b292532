#include "records/economy/MeMenuPromotionDisplayData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MeMenuPromotionDisplayData, BasePromotionDisplayData) {}

} // namespace VORN::Tarnox
