#include "records/economy/HomeButtonPromotionDisplayData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(HomeButtonPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(ShowTimer, SerializedAs("showTimer"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
