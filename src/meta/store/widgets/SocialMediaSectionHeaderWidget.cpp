/*
 * Shows the header of the social rewards and swaps its headline once all of them are claimed.
 * While it listens, the shop manager's OnAllSocialMediaClaimed event runs RefreshWidget, and
 * UpdateHeader chooses the headline. The _listening flag is shared by the build, enable, disable
 * and destroy steps and keeps the subscription single, whichever of them comes first.
 */
#include "meta/store/widgets/SocialMediaSectionHeaderWidget.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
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
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

bool SocialFeaturesAllowed() {
    return AppManagers::DataProtection().AreSocialProvidersAllowed();
}
} // namespace

bool SocialMediaSectionHeaderWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return SocialFeaturesAllowed();
}

void SocialMediaSectionHeaderWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                                  LayoutCallback onUpdateLayout) {
    // std::exchange returns the old flag while setting the new one: the first build gets false and
    // subscribes, a second gets true and skips it.
    if (!std::exchange(_listening, true))
        AppManagers::Shop().OnAllSocialMediaClaimed.Add(this, &SocialMediaSectionHeaderWidget::RefreshWidget);
    SectionHeaderWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

std::string SocialMediaSectionHeaderWidget::LocalizedReplacementHeadline() {
    return AppManagers::Localization().GetString(HeadlineAllRewardsClaimed);
}

// While some reward is still unclaimed, the base class fills the header as usual.
void SocialMediaSectionHeaderWidget::UpdateHeader() {
    if (!ShopManager::AllSocialMediaRewardsClaimed())
        return SectionHeaderWidget::UpdateHeader();
    if (_headerText)
        _headerText->SetKey(HeadlineAllRewardsClaimed);
}

void SocialMediaSectionHeaderWidget::OnEnable() {
    SectionHeaderWidget::OnEnable();
    // The data is tested first, so an enable before any build leaves the flag false and the
    // subscribing to BuildElement. After a disable, this is what starts the listening again.
    if (ShopWidgetData && !std::exchange(_listening, true))
        AppManagers::Shop().OnAllSocialMediaClaimed.Add(this, &SocialMediaSectionHeaderWidget::RefreshWidget);
}

void SocialMediaSectionHeaderWidget::OnDisable() {
    SectionHeaderWidget::OnDisable();
    if (std::exchange(_listening, false))
        AppManagers::Shop().OnAllSocialMediaClaimed.RemoveAll(this);
}

void SocialMediaSectionHeaderWidget::OnDestroy() {
    // If OnDisable has already unsubscribed, the flag is false and this does nothing.
    if (std::exchange(_listening, false))
        AppManagers::Shop().OnAllSocialMediaClaimed.RemoveAll(this);
    SectionHeaderWidget::OnDestroy();
}
VORN_REFLECT(SocialMediaSectionHeaderWidget, SectionHeaderWidget) {}

} // namespace VORN::Tarnox
