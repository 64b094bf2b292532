#include "records/economy/ShopPromotionDisplayData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(PromotionShopWidgetType, Default, CurrencyPack, CurrencyBanner);

VORN_REFLECT(ShopPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
    FIELD(Widget, SerializedAs("widget"));
}

} // namespace VORN::Tarnox
