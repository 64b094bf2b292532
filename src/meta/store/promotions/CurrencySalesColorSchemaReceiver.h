#pragma once

#include "ui/schemas/CurrencySaleWidgetColorSchema.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class StripedBackgroundColorReceiver;
class TimerColorReceiver;

/// Dresses a currency sale's banner and its pack: the banner, the amounts before and after, the price and the timer.
/// The purchased banner's parts are painted by whoever shows them.
class CurrencySalesColorSchemaReceiver final : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

    const Shared<CurrencySaleWidgetColorSchema>& Schema() const { return _schema; }

private:
    VORN_REFLECTED;
    void Apply(Shared<CurrencySaleWidgetColorSchema> schema);

    Ref<StripedBackgroundColorReceiver> _backgroundColorReceiver;
    std::vector<Ref<Image>> _bannerBg;
    Ref<TextLabel> _bannerText;
    Ref<Image> _purchasedBannerBg;
    Ref<TextLabel> _purchasedBannerText, _productText, _productDiscountText;
    Ref<Image> _crossingOutImage;
    Ref<TextLabel> _purchaseDisplayPriceText, _purchaseDisplayInspectText;
    Ref<Image> _purchaseDisplayBackground;
    Ref<TextLabel> _headline, _description;
    Ref<TimerColorReceiver> _timerColorReceiver;
    Shared<CurrencySaleWidgetColorSchema> _schema;
};

} // namespace VORN::Tarnox
