#pragma once

#include "meta/store/widgets/BannerShopWidget.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

class RichTextLocalized;
class UIElementColorReceiver;
class UITimeIndicator;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A banner of the offers page for the promotion that its cell names: its headline, description, colours and the
/// time left. Shown only while that promotion has a shop display.
class PromotionBannerWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

    /// The promotion's first currency-banner display, or null.
    virtual Shared<ShopPromotionDisplayData> GetPromotionDisplayData() const;

protected:
    Shared<PromotionData> _promotionData;
    Shared<ScheduledPromotionData> _scheduledPromotionData;

private:
    VORN_REFLECTED;
    // May be unset.
    Ref<RichTextLocalized> _headerText, _descriptionText;
    Ref<UITimeIndicator> _timeIndicator;
    Ref<UIElementColorReceiver> _colorSchemaReceiver;
};

} // namespace VORN::Tarnox
