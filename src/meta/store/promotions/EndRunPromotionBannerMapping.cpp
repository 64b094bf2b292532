/*
 * Registers the two fields of the banner mapping, its kind and its widget template, with the
 * reflection system.
 */
#include "meta/store/promotions/EndRunPromotionBannerMapping.h"

#include "content/device/AppNetwork.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Type.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/powers/UpgradesModel.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Listed without a base because the struct derives from nothing, unlike the widgets, which name
// their parent here.
VORN_REFLECT(EndRunPromotionBannerMapping) {
    // ID() is left out since it is worked out from Type at each call, so there is no stored name
    // to keep in step.
    FIELDS(Type, WidgetTemplate);
}

} // namespace VORN::Tarnox
