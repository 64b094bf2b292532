/*
 * Offers the reward of a social network and, once it is claimed, a button to visit that network.
 * Both buttons queue the same choice dialog through AskToLeave and differ only in the method that
 * takes the answer. A claim goes on to TryToPurchase, and HandlePurchaseCompleted then records the
 * claim, opens the link and refreshes the tile into its visit state. The claimed state is kept by
 * the shop manager and not by the widget, so RefreshWidget asks for it each time.
 */
#include "meta/store/widgets/SocialMediaRewardWidget.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "platform/UrlOpener.h"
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
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

bool SocialFeaturesAllowed() {
    return AppManagers::DataProtection().AreSocialProvidersAllowed();
}
} // namespace

bool SocialMediaRewardWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return SocialFeaturesAllowed();
}

void SocialMediaRewardWidget::RefreshWidget() {
    ProductData = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    // Without a product this is false, so the claim part is the one shown.
    const bool claimed = ProductData && ShopManager::IsSocialMediaRewardClaimed(ProductData->Id);
    if (_claimRoot)
        _claimRoot->SetActive(!claimed);
    if (_visitRoot)
        _visitRoot->SetActive(claimed);
    // A refresh can run many times on one tile, as after a purchase, so the handlers are taken off
    // before they are added again below. Otherwise one tap could be answered more than once.
    DetachButtons();
    if (_nameText && ShopWidgetData)
        _nameText->SetKey(ShopWidgetData->Text);

    _rewards = ProductData ? ProductData->Items : std::vector<Shared<RewardItemData>>();
    // Only the first item is shown, even if the product holds several; a product without items
    // hides the reward widget.
    const Shared<RewardItemData> reward = _rewards.empty() ? nullptr : _rewards.front();
    if (_rewardItemWidget) {
        _rewardItemWidget->Owner().SetActive(reward != nullptr);
        if (reward)
            _rewardItemWidget->SetData(*reward, false, true);
    }
    for (const Ref<ImageLoader>& loader : {_iconSmallLoader, _iconBigLoader})
        if (loader && ProductData && !ProductData->Icon.empty())
            loader->Request(ProductData->Icon, nullptr);
    if (_claimButton)
        _claimButton->OnClick.Add(this, &SocialMediaRewardWidget::HandleClaimReward);
    if (_visitButton)
        _visitButton->OnClick.Add(this, &SocialMediaRewardWidget::HandleVisitSite);
}

void SocialMediaRewardWidget::HandleClaimReward() {
    AskToLeave(&SocialMediaRewardWidget::OnClaimAnswer);
}

void SocialMediaRewardWidget::HandleVisitSite() {
    AskToLeave(&SocialMediaRewardWidget::OnVisitAnswer);
}

// The answer arrives later through the given method, so nothing after the queueing may count on
// it. "Stay" is the first choice and "leave" the second, which is why both answer methods act on
// Negative and ignore any other result.
void SocialMediaRewardWidget::AskToLeave(void (SocialMediaRewardWidget::*answer)(UIDialogWindowResult)) {
    if (!ShopWidgetData)
        return;
    const LocalizationManager& texts = AppManagers::Localization();
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsChoice(
            LocalizationHelper::GetUILeavingTitle(),
            LocalizationHelper::GetUILeavingSocialNetwork(texts.GetString(ShopWidgetData->Text)),
            texts.GetString("ui.common.stay"), texts.GetString("ui.common.leave"), false,
            UIDialogWindowResult::Positive, {this, answer}));
}

void SocialMediaRewardWidget::OnClaimAnswer(UIDialogWindowResult result) {
    // ShopWidgetData is checked again because the cell may have changed while the dialog was open.
    // The link is not opened here: that waits for HandlePurchaseCompleted, so a purchase that does
    // not complete opens nothing.
    if (result == UIDialogWindowResult::Negative && ShopWidgetData)
        TryToPurchase(ProductData, ShopManager::GetSourceFromSocialMediaLink(ShopWidgetData->Url));
}

void SocialMediaRewardWidget::OnVisitAnswer(UIDialogWindowResult result) {
    if (result == UIDialogWindowResult::Negative)
        OpenUrl();
}

void SocialMediaRewardWidget::OpenUrl() const {
    if (ShopWidgetData && !Platform::UrlOpener::Open(ShopWidgetData->Url))
        AppLegacyLoggers::Instance().UI.Warning("[SocialMediaRewardWidget] The link '" + ShopWidgetData->Url +
                                                "' was refused");
}

// Products are matched by id and not by pointer, so another object for the same product still
// counts as this tile's own.
bool SocialMediaRewardWidget::InterestedInProduct(const Tarnox::ProductData& product) {
    const Shared<Tarnox::ProductData> own = ShopWidgetData ? ShopWidgetData->Product() : nullptr;
    return own && own->Id == product.Id;
}

void SocialMediaRewardWidget::HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) {
    if (!product || !InterestedInProduct(*product))
        return;
    // The claim is recorded before the refresh, since RefreshWidget reads it back to swap the
    // claim part for the visit part.
    AppManagers::Shop().SetSocialMediaRewardClaimed(product->Id);
    OpenUrl();
    RefreshWidget();
}

void SocialMediaRewardWidget::DetachButtons() {
    for (const Ref<VORNButton>& button : {_claimButton, _visitButton})
        if (button)
            button->OnClick.RemoveAll(this);
}

void SocialMediaRewardWidget::OnDestroy() {
    ShopWidget::OnDestroy();
    DetachButtons();
}

VORN_REFLECT(SocialMediaRewardWidget, ShopWidget) {
    FIELDS(_claimRoot, _visitRoot, _claimButton, _visitButton, _iconSmallLoader, _iconBigLoader, _rewardItemWidget,
           _nameText);
}

} // namespace VORN::Tarnox
