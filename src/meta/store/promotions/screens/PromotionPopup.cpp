/*
 * Common base of the promotion popups: it takes a promotion from the slice's payload and shows its
 * texts, sale label, banner, colors and remaining time. Applying a state stores the promotion, its
 * display and its time slot first and only then draws, because the drawing steps read those
 * fields. A refresh can run again later on the same fields. The purchase flow controller lives
 * here, ticked on each update and torn down with the popup, and the actions made for products
 * share it.
 */
#include "meta/store/promotions/screens/PromotionPopup.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/ProductPromotionStateInfo.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

/// An empty key hides the label; a missing label is skipped.
void BindText(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (!label)
        return;
    // An empty key only hides the label and leaves its old text in it, so a later key has to
    // switch it on again.
    label->Owner().SetActive(!key.empty());
    if (!key.empty())
        label->SetKey(key);
}
} // namespace

void PromotionPopup::PrepareShow() {
    Slice::PrepareShow();
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        _rewardViewSystem = systems->GetSystem<RewardViewSystem>();
    // Without a payload of this type nothing is applied and the popup isn't marked as seen.
    if (const Shared<ProductPromotionStateInfo> info = Payload<ProductPromotionStateInfo>()) {
        ApplyStateInfo(info);
        // Feeds the popup queue's interval between any two popups.
        AppManagers::Popups().MarkAsSeen(PopupType::Promotions, true, false);
    }
}

void PromotionPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    const auto info = std::dynamic_pointer_cast<ProductPromotionStateInfo>(stateInfo);
    // Leaves the fields of an earlier state as they are, so the popup goes on showing that
    // promotion.
    if (!info || !info->ScheduledPromotionData)
        return;
    _scheduledPromotionData = info->ScheduledPromotionData;
    // The data carried by the scheduled promotion wins; the lookup by id is only for one that
    // comes without it. The result can still be null, which the code below has to bear.
    _promotionData = _scheduledPromotionData->PromotionData
                         ? _scheduledPromotionData->PromotionData
                         : ShopManager::GetPromotionData(_scheduledPromotionData->ID);
    _promotionDisplayData = info->PromotionDisplayData;
    _commonDisplayData = _promotionDisplayData ? _promotionDisplayData->SharedDisplayData : nullptr;
    // Taken once per applied state: the countdown keeps this end time until another state is
    // applied.
    _timeSlotStatus = SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot());
    Refresh();
    // Colors are set here and not in the refresh, so a refresh after a purchase leaves them alone.
    ApplyColorSchema();
}

void PromotionPopup::Refresh() {
    SetTexts();
    SetBanner();
}

void PromotionPopup::SetTexts() {
    // Stands in for missing shared data, so that its empty keys hide the three labels instead of
    // leaving old texts.
    const SharedPromotionDisplayData empty;
    const SharedPromotionDisplayData& texts = _commonDisplayData ? *_commonDisplayData : empty;
    BindText(_headlineText, texts.HeadlineTextKey);
    BindText(_descriptionText, texts.DescriptionTextKey);
    BindText(_additionalText, texts.AdditionalTextKey);
    if (!_saleLabelRoot || !_saleText)
        return;
    // An override may add conditions but must not return true without promotion data, which is
    // read below unchecked.
    if (!ShouldShowAddedValueLabel()) {
        _saleLabelRoot->SetActive(false);
        return;
    }
    // Without a key the label still appears, with the text it already has.
    if (!texts.AddedValueTextKey.empty()) {
        const std::string key = texts.AddedValueTextKey;
        const int amount = _promotionData->AdvertisedAddedValueAmount;
        // The function captures copies, so it doesn't depend on the popup's fields when it is
        // called. It looks the text up each time: an amount of 40 in "{0}% extra" gives "40%
        // extra".
        _saleText->SetText([key, amount] { return Format(AppManagers::Localization().GetString(key), amount); });
    }
    _saleLabelRoot->SetActive(true);
}

bool PromotionPopup::ShouldShowAddedValueLabel() const {
    return _promotionData && _promotionData->AdvertisedAddedValueAmount > 0;
}

void PromotionPopup::SetBanner() {
    // Returns before the old banner is removed, so without display data a banner already placed
    // stays.
    if (!_bannerRoot || _availableBanners.empty() || !_promotionDisplayData)
        return;
    // A refresh replaces the banner rather than adding a second one.
    if (_placedBanner)
        Destroy(_placedBanner.Get());
    _placedBanner = nullptr;
    // Banners are picked by the name of their object, so renaming one breaks its link to the
    // display's banner type.
    const auto match = std::ranges::find_if(_availableBanners, [this](const Ref<PromotionPopupBanner>& banner) {
        return banner && banner->Owner().Name() == _promotionDisplayData->BannerType;
    });
    // With no match the popup goes without a banner, as the former one is already gone.
    if (match == _availableBanners.end())
        return;
    const Ref<PromotionPopupBanner> banner = Instantiate(*match, &_bannerRoot->GetTransform());
    banner->Owner().SetActive(true);
    banner->SetData(_promotionData);
    _placedBanner = &banner->Owner();
}

void PromotionPopup::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        AppLegacyLoggers::Instance().UI.Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and "
            "fix the null ref in case you want to apply color schemas!");
        return;
    }
    // Without shared display data the receiver keeps the colors it has.
    if (_commonDisplayData)
        _colorSchemaReceiver->ApplySchema(_commonDisplayData->ColorSchema);
}

void PromotionPopup::Update() {
    _purchaseFlowController.Tick();
    if (_timeIndicator && _scheduledPromotionData)
        _timeIndicator->SetTargetTime(_timeSlotStatus.EndTime);
}

Delegate<> PromotionPopup::ActionFor(const Shared<ProductData>& product) {
    if (!_promotionDisplayData)
        return {};
    // Passes the address of this popup's own controller, so an action that uses it is good only
    // while the popup lives.
    return PromotionsHelper::GetAction(&_purchaseFlowController, _promotionDisplayData->GetCallActionType(), product,
                                       _scheduledPromotionData, false);
}

void PromotionPopup::ShowButton(const Ref<VORNButton>& button, bool visible) {
    if (button)
        button->Owner().SetActive(visible);
}

void PromotionPopup::CloseView() {
    UIManager::Navigation().QueueGoBackNavigation();
}

void PromotionPopup::OnDestroy() {
    // Comes before the base's teardown, while the popup that the purchase callbacks refer to is
    // still whole.
    _purchaseFlowController.Teardown();
    Slice::OnDestroy();
}

VORN_REFLECT(PromotionPopup, Slice) {
    FIELDS(_timeIndicator, _headlineText, _descriptionText, _additionalText, _saleLabelRoot, _saleText, _bannerRoot,
           _availableBanners, _colorSchemaReceiver, _purchaseButton, _debug);
    METHODS(CloseView);
}

} // namespace VORN::Tarnox
