/*
 * Declares a colour receiver that passes one schema on to the parts of an item tile, including
 * nested receivers that colour their own parts.
 */
#pragma once

#include "ui/schemas/PromotionSingleItemWidgetColorSchema.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RewardContainerColorReceiver;
class StripedBackgroundColorReceiver;

/// Dresses a single item's tile: its reward's name, price and owned texts and ribbons, and its two backgrounds.
class PromotionSingleItemColorReceiver final : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;
    // Only stores the receiver and paints nothing. Set it before a schema is applied, or apply the
    // schema again afterwards, for the reward to take its colours.
    void SetRewardContainerColorReceiver(Ref<RewardContainerColorReceiver> receiver) {
        _rewardContainerColorReceiver = std::move(receiver);
    }

    // Null until a schema has been applied, and again after one that could not be resolved.
    const Shared<PromotionSingleItemWidgetColorSchema>& Schema() const { return _schema; }

private:
    VORN_REFLECTED;
    void Apply(Shared<PromotionSingleItemWidgetColorSchema> schema);

    Ref<RewardContainerColorReceiver> _rewardContainerColorReceiver;
    Ref<TextLabel> _priceText, _ownedText;
    Ref<Image> _priceRibbon, _ownedRibbon;
    Ref<StripedBackgroundColorReceiver> _bgColorReceiver, _ownedBgColorReceiver;
    Shared<PromotionSingleItemWidgetColorSchema> _schema;
};

} // namespace VORN::Tarnox
