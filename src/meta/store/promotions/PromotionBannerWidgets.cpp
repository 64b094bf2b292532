/*
 * Finds the promotion behind a shop banner and draws its texts, colours and remaining time. The
 * plain banner asks the shop manager for the promotion that fits its cell; the sales banner tries
 * that first and then searches the ad hoc promotions for one that sells its currency. A refresh
 * goes from cell data to scheduled promotion, to promotion data, to currency-banner display, and
 * stops with a warning at the first null. The limited deals banner takes no part in this and only
 * asks whether a default promotion tile is active.
 */
#include "meta/store/promotions/PromotionBannerWidgets.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"

namespace VORN::Tarnox {

namespace {

std::string WidgetType(const ShopWidget& widget) {
    return widget.ShopWidgetData ? widget.ShopWidgetData->Widget : std::string();
}

// Judges a product by its main item alone: a bundle that merely includes the currency among its
// other items does not count. No main item means no match.
bool SellsCurrency(const ProductData& product, CurrencyType currencyType) {
    const Shared<RewardItemData> item = product.GetMainItem();
    return item && item->GetCurrencyType() == currencyType;
}

} // namespace

// Runs the lookup and drops the result; no member is set, so asking about a cell does not disturb
// what the banner shows.
bool PromotionBannerWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return FindValidPromotionData(data) != nullptr;
}

Shared<ScheduledPromotionData> PromotionBannerWidget::FindValidPromotionData(const Tarnox::ShopWidgetData& data) const {
    return AppManagers::Shop().FindValidPromotionForWidget(data);
}

// Virtual, so a subclass can draw from another display while RefreshWidget stays the same.
Shared<ShopPromotionDisplayData> PromotionBannerWidget::GetPromotionDisplayData() const {
    return _promotionData ? _promotionData->GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner)
                          : nullptr;
}

void PromotionBannerWidget::RefreshWidget() {
    if (!ShopWidgetData)
        return;
    // Looked up at each refresh: a pooled banner is bound to other cells, and its promotion may have ended.
    _scheduledPromotionData = FindValidPromotionData(*ShopWidgetData);
    // Both members are replaced together, which keeps the data in step with the schedule that the
    // timer uses further down.
    _promotionData = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    if (!_scheduledPromotionData) {
        EngineLog::Warning("ScheduledPromotionData for this " + WidgetType(*this) +
                           " is null. This message shouldn't be seen");
        return;
    }
    if (!_promotionData) {
        EngineLog::Warning("Promotion Data for this " + WidgetType(*this) + " is null. This message shouldn't be seen");
        return;
    }
    // From here on a null display is a matter of game data, so the warning goes to the Meta log
    // and not the engine log.
    const Shared<ShopPromotionDisplayData> display = GetPromotionDisplayData();
    if (!display) {
        AppLegacyLoggers::Instance().Meta.Warning(Format(
            "display data for this {0} is null. Currency promotion Game data isnt setup correcly", WidgetType(*this)));
        return;
    }
    // A reference into display, which is held by the local shared pointer until the method ends.
    const Shared<SharedPromotionDisplayData>& texts = display->SharedDisplayData;
    if (_headerText)
        _headerText->SetKey(texts ? texts->HeadlineTextKey : std::string());
    if (_descriptionText)
        _descriptionText->SetKey(texts ? texts->DescriptionTextKey : std::string());
    if (_colorSchemaReceiver)
        _colorSchemaReceiver->ApplySchema(texts ? texts->ColorSchema : std::string());
    else
        AppLegacyLoggers::Instance().UI.Warning(
            "[PromotionBannerWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and fix "
            "the null ref in case you want to apply color schemas!");
    // The end time comes from the scheduled promotion, not from its data, so two schedules of one
    // promotion can count down to different ends.
    if (_timeIndicator && _scheduledPromotionData->TimeSlot())
        _timeIndicator->SetTargetTime(SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot()).EndTime);
}

// The cell's own promotion wins; the search below is only a fallback. Among the ad hoc promotions
// the first match in list order is returned, so that order decides when several sell the same
// currency.
Shared<ScheduledPromotionData> SalesBannerWidget::FindValidPromotionData(const Tarnox::ShopWidgetData& data) const {
    // The qualified name matters: an unqualified call would pick this method again and recurse
    // without end.
    if (Shared<ScheduledPromotionData> promotion = PromotionBannerWidget::FindValidPromotionData(data))
        return promotion;
    for (const Shared<ScheduledPromotionData>& scheduled : GameDataManager::Instance().Promotions()->AdHocPromotions) {
        // Comes first because the code below dereferences PromotionData on the strength of this
        // check.
        if (!scheduled || !ShopManager::IsValidPromotion(*scheduled, DisplayInfoType::ShopWidget))
            continue;
        const PromotionData& promotion = *scheduled->PromotionData;
        // A promotion without a currency-banner display is passed over here, as RefreshWidget
        // would have nothing to draw from it.
        if (promotion.ShopPromotionDisplayData.empty() ||
            !promotion.GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner))
            continue;
        // One matching product is enough. For a banner set to one currency, a promotion with three
        // products qualifies even if just the last has that currency as its main item.
        if (std::ranges::any_of(promotion.ProductsData, [&](const Shared<Tarnox::ProductData>& product) {
                return product && SellsCurrency(*product, _currencyType);
            }))
            return scheduled;
    }
    // Null makes ShouldShowWidget false when that lookup is the one it uses, and makes a refresh
    // stop with a warning.
    return nullptr;
}

bool LimitedDealsBannerWiget::ShouldShowWidget(const Tarnox::ShopWidgetData& /*data*/) {
    return AppManagers::Shop().IsAnyPromotionShopWidgetActive(PromotionShopWidgetType::Default);
}

VORN_REFLECT(PromotionBannerWidget, ShopWidget) {
    FIELDS(_headerText, _descriptionText, _timeIndicator, _colorSchemaReceiver);
}

// Only the currency is added; the texts, timer and colour receiver are registered by the parent.
VORN_REFLECT(SalesBannerWidget, PromotionBannerWidget) {
    FIELDS(_currencyType);
}

VORN_REFLECT(LimitedDealsBannerWiget, BannerShopWidget) {}

} // namespace VORN::Tarnox
