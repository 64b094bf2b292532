/*
 * Binds the popup display's own fields to their JSON names; the fields it shares with other
 * displays come from the base record named in the binding.
 */
#include "records/economy/PopupPromotionDisplayData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_ENUM(PromotionPopupType, Default, BundleWithHighlight, SingleProduct, ThreeSeparateItems, TwoBundles);

VORN_REFLECT(PopupPromotionDisplayData, BasePromotionDisplayData) {
    FIELD(MainScreenCooldownSeconds, SerializedAs("mainScreenCooldownSeconds"), IgnoreIfDefault());
    FIELD(BannerType, SerializedAs("bannerType"), IgnoreIfDefault());
    // Read by name, so renaming an enumerator makes existing data fall back to `Default`.
    FIELD(SubType, SerializedAs("subType"), EnumAsString(), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
