/*
 * Maps a promotion's shop widget to JSON after the fields of its base; the sub-type goes by name
 * and is omitted while Default.
 */
#include "records/economy/ShopPromotionDisplayData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_ENUM(PromotionShopWidgetType, Default, CurrencyPack, CurrencyBanner);

VORN_REFLECT(ShopPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
    FIELD(Widget, SerializedAs("widget"));
}

} // namespace VORN::Tarnox
