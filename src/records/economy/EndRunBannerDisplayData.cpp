/*
 * Adds the banner's sub-type to the JSON fields of `BasePromotionDisplayData`, marked as enum text
 * and as skipped when default.
 */
#include "records/economy/EndRunBannerDisplayData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_ENUM(PromotionEndRunBannerWidgetType, Default, SingleProduct, MixedContent);

VORN_REFLECT(EndRunBannerDisplayData, BasePromotionDisplayData) {
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
