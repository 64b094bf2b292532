/*
 * Registers the home button's promotion display on top of its base type, adding a timer flag that
 * is ignored while false.
 */
#include "records/economy/HomeButtonPromotionDisplayData.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(HomeButtonPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(ShowTimer, SerializedAs("showTimer"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
