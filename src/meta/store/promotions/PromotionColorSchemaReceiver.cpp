/*
 * Paints the parts of a promotion's UI from one colour schema. Both public entry points, by ID and
 * by object, end in the private Apply, which stores the schema and then hands its entries to the
 * parts through the SchemaParts helpers. Single parts are matched by field, while backgrounds and
 * reward rows are matched by their position in a list.
 */
#include "meta/store/promotions/PromotionColorSchemaReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/promotions/SchemaParts.h"
#include "ui/schemas/DiscountBadgeColorReceiver.h"
#include "ui/schemas/PromotionMixedContentWidgetColorSchema.h"
#include "ui/schemas/StripedBackgroundColorReceiver.h"
#include "ui/schemas/ThumbnailsContainerColorReceiver.h"
#include "ui/schemas/TimerColorReceiver.h"

namespace VORN::Tarnox {

using namespace SchemaParts;

void PromotionColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    Apply(GetSchema<PromotionMixedContentWidgetColorSchema>(schemaID));
}

void PromotionColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    Apply(Checked<PromotionMixedContentWidgetColorSchema>(schema));
}

void PromotionColorSchemaReceiver::Apply(Shared<PromotionMixedContentWidgetColorSchema> schema) {
    // Stored before the check, so a null schema also replaces the previous one: Schema() then
    // returns null while the parts keep the colours they were last given.
    _schema = std::move(schema);
    if (!_schema)
        return AppLegacyLoggers::Instance().UI.Warning(NotValid);
    const PromotionMixedContentWidgetColorSchema& s = *_schema;
    ApplyFontStyle(_headlineText.Get(), s.Headline);
    ApplyFontStyle(_descriptionText.Get(), s.Description);
    ApplyFontStyle(_priceText.Get(), s.PriceFontData);
    ApplyFontStyle(_purchaseInspectText.Get(), s.InspectFontData);
    ApplyColor(_purchaseOrInspectRibbon.Get(), s.PurchaseDisplayBackgroundColor);
    ApplyReceiverData(_timerColorReceiver.Get(), s.TimerColorData);
    ApplyReceiverData(_discountBadgeColorReceiver.Get(), s.DiscountBadgeColorData);
    ApplyReceiverData(_thumbnailsContainerColorReceiver.Get(), s.ThumbnailColorData);
    // The shorter list sets the limit: with three receivers and two entries, i takes 0 and 1, and
    // the third receiver is left as it is.
    for (size_t i = 0; i < std::min(_backgroundColorReceivers.size(), s.BackgroundColorsData.size()); ++i)
        ApplyReceiverData(_backgroundColorReceivers[i].Get(), s.BackgroundColorsData[i]);
    // Entry i describes reward row i, so a null entry is skipped without shifting the rows after
    // it.
    for (size_t i = 0; i < std::min(_rewardBackgrounds.size(), s.RewardLayoutData.size()); ++i)
        if (s.RewardLayoutData[i])
            ApplyColor(_rewardBackgrounds[i].Get(), s.RewardLayoutData[i]->BaseColor);
    // A loop of its own, because the list of texts may differ in length from the list of
    // backgrounds; both use the same row index.
    for (size_t i = 0; i < std::min(_rewardTexts.size(), s.RewardLayoutData.size()); ++i)
        if (s.RewardLayoutData[i])
            ApplyFontStyle(_rewardTexts[i].Get(), s.RewardLayoutData[i]->LabelFontColor);
    ApplyColor(_ribbonBackground.Get(), s.RibbonBackgroundColor);
    ApplyFontStyle(_ribbonText.Get(), s.RibbonFontData);
}

VORN_REFLECT(PromotionColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_timerColorReceiver, _discountBadgeColorReceiver, _backgroundColorReceivers, _headlineText, _descriptionText,
           _priceText, _purchaseInspectText, _purchaseOrInspectRibbon, _rewardBackgrounds, _rewardTexts,
           _thumbnailsContainerColorReceiver, _ribbonBackground, _ribbonText);
}

} // namespace VORN::Tarnox
