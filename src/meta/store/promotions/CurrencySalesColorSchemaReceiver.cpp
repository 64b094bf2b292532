/*
 * Spreads the colours and font styles of one currency sale schema over the parts of a widget. The
 * schema arrives either by id or as a ready object, and both ways end in Apply, which stores it
 * and paints. Schema() then returns whatever Apply stored last, which is null after a failed
 * lookup.
 */
#include "meta/store/promotions/CurrencySalesColorSchemaReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/promotions/SchemaParts.h"
#include "ui/schemas/CurrencySaleWidgetColorSchema.h"
#include "ui/schemas/StripedBackgroundColorReceiver.h"
#include "ui/schemas/TimerColorReceiver.h"

namespace VORN::Tarnox {

using namespace SchemaParts;

void CurrencySalesColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    Apply(GetSchema<CurrencySaleWidgetColorSchema>(schemaID));
}

void CurrencySalesColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    Apply(Checked<CurrencySaleWidgetColorSchema>(schema));
}

// The schema is stored before it is checked, so an invalid one replaces the previous one. The
// parts keep the colours they had, since nothing is painted after the warning.
void CurrencySalesColorSchemaReceiver::Apply(Shared<CurrencySaleWidgetColorSchema> schema) {
    _schema = std::move(schema);
    if (!_schema)
        return AppLegacyLoggers::Instance().UI.Warning(NotValid);
    const CurrencySaleWidgetColorSchema& s = *_schema;
    ApplyColor(_productText.Get(), s.ProductText);
    ApplyColor(_productDiscountText.Get(), s.DiscountProductText);
    ApplyColor(_crossingOutImage.Get(), s.CrossingOut);
    // The banner may be built from several images, and they all take the same colour.
    for (const Ref<Image>& banner : _bannerBg)
        ApplyColor(banner.Get(), s.BannerBg);
    ApplyColor(_bannerText.Get(), s.BannerText);
    // Just the first background entry is used: with three entries, the second and third have no
    // effect here. The check is needed because front() on an empty vector is undefined.
    if (!s.BackgroundColorsData.empty())
        ApplyReceiverData(_backgroundColorReceiver.Get(), s.BackgroundColorsData.front());
    ApplyColor(_headline.Get(), s.HeadlineText);
    ApplyColor(_description.Get(), s.DescriptionText);
    ApplyFontStyle(_purchaseDisplayPriceText.Get(), s.PriceFontData);
    ApplyFontStyle(_purchaseDisplayInspectText.Get(), s.InspectFontData);
    ApplyColor(_purchaseDisplayBackground.Get(), s.PurchaseDisplayBackgroundColor);
    ApplyReceiverData(_timerColorReceiver.Get(), s.TimerColorData);
}

// _schema is left out because Apply sets it at run time.
VORN_REFLECT(CurrencySalesColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_backgroundColorReceiver, _bannerBg, _bannerText, _purchasedBannerBg, _purchasedBannerText, _productText,
           _productDiscountText, _crossingOutImage, _purchaseDisplayPriceText, _purchaseDisplayInspectText,
           _purchaseDisplayBackground, _headline, _description, _timerColorReceiver);
}

} // namespace VORN::Tarnox
