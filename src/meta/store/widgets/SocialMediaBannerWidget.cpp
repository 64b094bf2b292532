/*
 * Lets a section header appear only while the data protection manager allows social providers, and
 * leaves all the rest to SectionHeaderWidget.
 */
#include "meta/store/widgets/SocialMediaBannerWidget.h"

#include "core/Reflect.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

bool SocialFeaturesAllowed() {
    return AppManagers::DataProtection().AreSocialProvidersAllowed();
}
} // namespace

// The cell's data plays no part, so one cell cannot be hidden or shown apart from another here;
// the permission is asked anew at each call.
bool SocialMediaBannerWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return SocialFeaturesAllowed();
}
VORN_REFLECT(SocialMediaBannerWidget, SectionHeaderWidget) {}

} // namespace VORN::Tarnox
