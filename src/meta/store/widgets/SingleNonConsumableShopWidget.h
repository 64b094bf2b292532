#pragma once

#include "meta/store/promotions/SmartPromotionGroupWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class BreadcrumbNotificationNode;
class PriceDisplay;
class RichTextLocalized;
class UIElementColorReceiver;
class VORNButton;
struct AddedScoreMultiplier;
struct PromotionData;

/// A non-consumable item of a promotion, shown by its name, its price and what it adds to the score multiplier.
class SingleNonConsumableShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

    /// Of the cell's product; empty without one.
    virtual std::string ProductName() const;
    virtual bool IsAlreadyOwned(const Tarnox::ProductData& product) const;
    /// What the item adds to the score multiplier; none in this kind.
    virtual std::vector<Shared<AddedScoreMultiplier>> GetAddedMultipliers() const { return {}; }
    /// Nothing when the promotion names no action.
    virtual void HandleOnClickButton();
    virtual std::string GetNotificationPath() const;
    /// Of the cell's product; null without one.
    Shared<Currency> GetCost() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    Ref<PriceDisplay> _priceDisplay;
    Ref<RichTextLocalized> _nonConsumableName;    ///< May be unset.
    Ref<AddedMultiplierWidget> _multiplierWidget; ///< May be unset.
    bool _showWhenOwned = true;
    std::vector<Ref<SceneObject>> _objectsToActivateOnOwned, _objectsToDeactivateOnOwned;
    Ref<VORNButton> _button;
    Ref<BreadcrumbNotificationNode> _notificationNode; ///< May be unset.
    Ref<UIElementColorReceiver> _colorReceiver;        ///< May be unset.
    Shared<Tarnox::PromotionData> _promotionData;
};

} // namespace VORN::Tarnox
