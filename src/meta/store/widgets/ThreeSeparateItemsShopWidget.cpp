/*
 * Fills a promotion tile either with one picture for the whole promotion or with the first item of
 * each product, then sets its badge and time left. BuildPromotion makes that choice by whether the
 * display data names a background image. The reward widgets are matched to the products by
 * position, so their order in the list decides which product each one shows. Render elements and
 * cleanup go to the base class first and then to each reward widget that is set.
 */
#include "meta/store/widgets/ThreeSeparateItemsShopWidget.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/widgets/PromotionInfoWidget.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void ThreeSeparateItemsShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                     Ref<Camera> orthoCamera, Delegate<bool> onViewportCatcherChange) {
    // The camera and the model root are passed on as copies because the loop below still needs
    // them; the other two arguments are not used again and are moved.
    ProductShopWidget::SetRenderElements(renderCamera, modelRoot, std::move(orthoCamera),
                                         std::move(onViewportCatcherChange));
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->SetRenderElements(renderCamera, modelRoot);
}

void ThreeSeparateItemsShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->Cleanup();
}

void ThreeSeparateItemsShopWidget::BuildPromotion() {
    ProductShopWidget::BuildPromotion();
    if (!PromotionDisplayData)
        return;
    const std::vector<Shared<Tarnox::ProductData>>& products = PromotionData->ProductsData;
    const bool picture = !PromotionDisplayData->BackgroundImageId.empty();
    // Each part is set both ways, so that a pooled tile keeps nothing of the promotion it showed before.
    if (_promotedImage)
        _promotedImage->SetEnabled(picture);
    if (_productsRoot)
        _productsRoot->SetActive(!picture);
    if (!picture) {
        // The loop below uses one index for both lists, so their sizes must be equal. With 3
        // products and 2 widgets, index 2 would read past the end of the widgets.
        if (products.size() != _rewardItemWidgets.size())
            return AppLegacyLoggers::Instance().UI.Warning(Format(
                "Different number of reward item widgets and products for {0}. Please fix! Products: {1} Reward item "
                "widgets: {2}",
                Owner().Name(), products.size(), _rewardItemWidgets.size()));
        for (size_t i = 0; i < products.size(); ++i) {
            // A null product or one without items gives a null item, which hides the widget in its
            // place without shifting the others.
            const Shared<RewardItemData> item =
                products[i] && !products[i]->Items.empty() ? products[i]->Items.front() : nullptr;
            if (_rewardItemWidgets[i])
                _rewardItemWidgets[i]->Owner().SetActive(item != nullptr);
            if (item && _rewardItemWidgets[i])
                _rewardItemWidgets[i]->SetData(*item);
        }
    } else if (_promotedImageLoader) {
        _currentPromotionSprite = PromotionDisplayData->BackgroundImageId;
        _promotedImageLoader->Request(_currentPromotionSprite, nullptr);
    }

    if (_badgeRoot) {
        const int amount = PromotionData->AdvertisedAddedValueAmount;
        const std::string key =
            PromotionDisplayData->SharedDisplayData ? PromotionDisplayData->SharedDisplayData->AddedValueTextKey : "";
        // The badge needs an amount of at least 1: an amount of 0 hides it, while 3 shows it with
        // 3 put into the localized text. An empty key only logs a warning and sets no text.
        _badgeRoot->SetActive(amount >= 1);
        if (amount >= 1 && key.empty())
            AppLegacyLoggers::Instance().UI.Warning(
                "You are trying to refresh the text of the badge but the config doesn't contain a localization key");
        else if (amount >= 1 && _badgeText)
            _badgeText->SetText([key, amount] { return Format(AppManagers::Localization().GetString(key), amount); });
    }
    // The target is the end of the promotion's time slot as the scheduler reports it, so a
    // promotion without a slot sets no time here.
    if (_timeIndicator && ScheduledPromotionData->TimeSlot())
        _timeIndicator->SetTargetTime(SchedulerManager::GetTimeSlotStatus(ScheduledPromotionData->TimeSlot()).EndTime);
}
VORN_REFLECT(ThreeSeparateItemsShopWidget, ProductShopWidget) {
    FIELDS(_productsRoot, _rewardItemWidgets, _promotedImage, _promotedImageLoader, _timeIndicator, _badgeRoot,
           _badgeText, _currentPromotionSprite);
}

} // namespace VORN::Tarnox
