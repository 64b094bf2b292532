/*
 * Fills the end-run promotion widget from a scheduled promotion and wires its button. SetData
 * stores the inputs and calls Refresh, which draws from the stored members alone, so Refresh can
 * also be called again later without arguments. The button's action comes from PromotionsHelper
 * and is given this widget's own purchase controller, which Update ticks and OnDestroy tears down.
 * Scene references are tested before use, so a prefab may leave parts out.
 */
#include "meta/store/promotions/EndRunSingleProductPromoWidget.h"

#include "content/device/AppNetwork.h"
#include "core/Format.h"
#include "core/Instance.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/powers/UpgradesModel.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Takes over all three inputs and redraws at once. A null promotion is accepted: _data becomes
// null and Refresh then returns without drawing.
void EndRunSingleProductPromoWidget::SetData(Shared<BasePromotionDisplayData> displayData,
                                             Shared<ScheduledPromotionData> promotion, Delegate<> purchaseCallback) {
    _displayData = std::move(displayData);
    _scheduledPromotionData = std::move(promotion);
    // Read from the member, not from the parameter, which is empty after the move on the line
    // before.
    _data = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    _purchaseCallback = std::move(purchaseCallback);
    Refresh();
}

void EndRunSingleProductPromoWidget::Refresh() {
    // Both the display and the promotion data are needed below. If either is null the widget stays
    // exactly as it was, listeners included.
    if (!_displayData || !_data)
        return;
    const Shared<SharedPromotionDisplayData>& texts = _displayData->SharedDisplayData;
    if (_headlineText && texts)
        _headlineText->SetKey(texts->HeadlineTextKey);
    if (_promoImageLoader && !_displayData->BackgroundImageId.empty())
        _promoImageLoader->Request(_displayData->BackgroundImageId, nullptr);
    // The badge needs an amount of at least 1: 0 hides the root and skips the text, while 25 shows
    // it and puts 25 into the localized pattern. Without a text key the root still shows, with its
    // label unchanged.
    if (_badgeRoot) {
        const int amount = _data->AdvertisedAddedValueAmount;
        _badgeRoot->SetActive(amount >= 1);
        if (amount >= 1 && _badgeText && texts && !texts->AddedValueTextKey.empty()) {
            const std::string key = texts->AddedValueTextKey;
            // Key and amount are captured by value, so the function does not depend on this
            // method's locals or on the display data still being there when it runs.
            _badgeText->SetText([key, amount] { return Format(AppManagers::Localization().GetString(key), amount); });
        }
    }
    // Must come before the new action is added. Otherwise a second Refresh would leave two actions
    // on the button and one tap would run both.
    RemoveListeners();
    // An empty action leaves the button with no listener, since the old ones are already gone.
    if (Delegate<> action =
            PromotionsHelper::GetAction(&_purchaseFlowController, _displayData, _scheduledPromotionData, false);
        action && _button)
        _button->OnClick.Add(std::move(action));
    if (!_colorSchemaReceiver)
        AppLegacyLoggers::Instance().UI.Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and "
            "fix the null ref in case you want to apply color schemas!");
    else if (texts)
        _colorSchemaReceiver->ApplySchema(texts->ColorSchema);

    if (!_thumbnailsElasticRowWidget)
        AppLegacyLoggers::Instance().UI.Warning("Missing reference to _thumbnailsElasticRowWidget for promotion " +
                                                _data->ID);
    else if (PromotionsHelper::ShouldShowThumbnails(*_data))
        _thumbnailsElasticRowWidget->SetData(_data->GetConsumablesFromPromoBundle());
}

// Cleans only the thumbnails row. The button's listeners stay until RemoveListeners or the next
// full Refresh.
void EndRunSingleProductPromoWidget::Cleanup() {
    if (_thumbnailsElasticRowWidget)
        _thumbnailsElasticRowWidget->Cleanup();
}

void EndRunSingleProductPromoWidget::RemoveListeners() {
    if (_button)
        _button->OnClick.Clear();
}

VORN_REFLECT(EndRunSingleProductPromoWidget, Component) {
    FIELDS(_headlineText, _badgeText, _button, _badgeRoot, _promoImageLoader, _thumbnailsElasticRowWidget,
           _colorSchemaReceiver);
}

} // namespace VORN::Tarnox
