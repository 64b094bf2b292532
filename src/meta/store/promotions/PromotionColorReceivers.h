#pragma once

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

/// Dresses a single item's tile: its reward's name, price and owned texts and ribbons, and its two backgrounds.
class PromotionSingleItemColorReceiver final : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;
    void SetRewardContainerColorReceiver(Ref<RewardContainerColorReceiver> receiver) {
        _rewardContainerColorReceiver = std::move(receiver);
    }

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
