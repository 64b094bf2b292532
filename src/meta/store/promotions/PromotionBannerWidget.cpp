/*
 * Fills a promotion banner for whichever shop cell it is currently bound to. Visibility and
 * content rest on the same lookup, FindValidPromotionData, so a cell that passes ShouldShowWidget
 * normally finds its promotion again in RefreshWidget. The refresh stores the scheduled promotion
 * and its data in members, and GetPromotionDisplayData reads them from there. Any missing link in
 * that chain is logged and ends the refresh.
 */
#include "meta/store/promotions/PromotionBannerWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "records/AppManagers.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"

namespace VORN::Tarnox {

namespace {

// Supplies the cell's widget name for the warnings below, or an empty string when no cell data is
// bound.
std::string WidgetType(const ShopWidget& widget) {
    return widget.ShopWidgetData ? widget.ShopWidgetData->Widget : std::string();
}
} // namespace

bool PromotionBannerWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return FindValidPromotionData(data) != nullptr;
}

// Depends on _promotionData, so it returns null until a refresh has found a promotion.
Shared<ShopPromotionDisplayData> PromotionBannerWidget::GetPromotionDisplayData() const {
    return _promotionData ? _promotionData->GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner)
                          : nullptr;
}

void PromotionBannerWidget::RefreshWidget() {
    if (!ShopWidgetData)
        return;
    // Looked up at each refresh: a pooled banner is bound to other cells, and its promotion may have ended.
    _scheduledPromotionData = FindValidPromotionData(*ShopWidgetData);
    // Assigned before the checks below, so a failed lookup clears both members and the previous
    // cell's promotion does not linger.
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
    // Must follow the assignment of _promotionData, which this call reads.
    const Shared<ShopPromotionDisplayData> display = GetPromotionDisplayData();
    if (!display) {
        AppLegacyLoggers::Instance().Meta.Warning(Format(
            "display data for this {0} is null. Currency promotion Game data isnt setup correcly", WidgetType(*this)));
        // The labels, colours and timer are still untouched here, so they keep what they showed
        // before.
        return;
    }
    // May be null even when the display exists. The header, description and colour schema then get
    // empty strings, which replace the values of an earlier cell.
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
    // A promotion without a time slot leaves the indicator's target as it was.
    if (_timeIndicator && _scheduledPromotionData->TimeSlot())
        _timeIndicator->SetTargetTime(SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot()).EndTime);
}

VORN_REFLECT(PromotionBannerWidget, ShopWidget) {
    FIELDS(_headerText, _descriptionText, _timeIndicator, _colorSchemaReceiver);
}

} // namespace VORN::Tarnox
