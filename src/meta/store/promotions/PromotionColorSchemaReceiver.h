#pragma once

#include "ui/schemas/PromotionMixedContentWidgetColorSchema.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class DiscountBadgeColorReceiver;
class RewardContainerColorReceiver;
class StripedBackgroundColorReceiver;
class ThumbnailsContainerColorReceiver;
class TimerColorReceiver;

/// Dresses a promotion's tile, popup or end-run banner in its campaign's colours: texts, ribbons, backgrounds, the
/// timer, the discount badge, the thumbnails and the rows of rewards. Any part may be unset.
class PromotionColorSchemaReceiver final : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

    /// Null until a schema of the right type was applied.
    const Shared<PromotionMixedContentWidgetColorSchema>& Schema() const { return _schema; }

private:
    VORN_REFLECTED;
    void Apply(Shared<PromotionMixedContentWidgetColorSchema> schema);

    Ref<TimerColorReceiver> _timerColorReceiver;
    Ref<DiscountBadgeColorReceiver> _discountBadgeColorReceiver;
    std::vector<Ref<StripedBackgroundColorReceiver>> _backgroundColorReceivers;
    Ref<TextLabel> _headlineText, _descriptionText, _priceText, _purchaseInspectText;
    Ref<Image> _purchaseOrInspectRibbon;
    std::vector<Ref<Image>> _rewardBackgrounds;
    std::vector<Ref<TextLabel>> _rewardTexts;
    Ref<ThumbnailsContainerColorReceiver> _thumbnailsContainerColorReceiver;
    Ref<Image> _ribbonBackground;
    Ref<TextLabel> _ribbonText;
    Shared<PromotionMixedContentWidgetColorSchema> _schema;
};

} // namespace VORN::Tarnox
