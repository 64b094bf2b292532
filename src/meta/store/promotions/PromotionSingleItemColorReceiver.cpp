/*
 * Paints one item tile from a single colour schema, handing parts of it to the tile's texts,
 * ribbons and nested colour receivers. Both public entry points, by schema ID and by schema
 * object, end in the same private step, which stores the schema and then applies it.
 */
#include "meta/store/promotions/PromotionSingleItemColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/promotions/SchemaParts.h"
#include "ui/schemas/PromotionSingleItemWidgetColorSchema.h"
#include "ui/schemas/StripedBackgroundColorReceiver.h"

namespace VORN::Tarnox {

using namespace SchemaParts;

void PromotionSingleItemColorReceiver::ApplySchema(const std::string& schemaID) {
    Apply(GetSchema<PromotionSingleItemWidgetColorSchema>(schemaID));
}

void PromotionSingleItemColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    Apply(Checked<PromotionSingleItemWidgetColorSchema>(schema));
}

void PromotionSingleItemColorReceiver::Apply(Shared<PromotionSingleItemWidgetColorSchema> schema) {
    // Stored before the check, so a missing schema also clears the one held from an earlier call.
    // The tile then keeps the colours it already had, while Schema() returns null.
    _schema = std::move(schema);
    if (!_schema)
        return AppLegacyLoggers::Instance().UI.Warning(NotValid);
    const PromotionSingleItemWidgetColorSchema& s = *_schema;
    // The reward's receiver can be handed over at run time, so it may still be absent here.
    if (_rewardContainerColorReceiver)
        ApplyReceiverData(_rewardContainerColorReceiver.Get(), s.RewardColorData);
    ApplyFontStyle(_priceText.Get(), s.PriceFontData);
    ApplyFontStyle(_ownedText.Get(), s.LabelOwnedFontData);
    ApplyColor(_priceRibbon.Get(), s.PriceRibbonColor);
    ApplyColor(_ownedRibbon.Get(), s.OwnedRibbonColor);
    ApplyReceiverData(_bgColorReceiver.Get(), s.BgColorData);
    ApplyReceiverData(_ownedBgColorReceiver.Get(), s.OwnedBgColorData);
}

VORN_REFLECT(PromotionSingleItemColorReceiver, UIElementColorReceiver) {
    FIELDS(_rewardContainerColorReceiver, _priceText, _ownedText, _priceRibbon, _ownedRibbon, _bgColorReceiver,
           _ownedBgColorReceiver);
}

} // namespace VORN::Tarnox
