#include "records/economy/EndRunBannerDisplayData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(PromotionEndRunBannerWidgetType, Default, SingleProduct, MixedContent);

VORN_REFLECT(EndRunBannerDisplayData, BasePromotionDisplayData) {
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
