#pragma once

#include "meta/store/promotions/SmartPromotionGroupWidget.h"

namespace VORN {
class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class BreadcrumbNotificationNode;
class CrewMultiplierWidget;
class ModularRewardWidget;
class PriceDisplay;
class RichTextLocalized;
class ShopLayoutGroupCollection;
class UIElementColorReceiver;
class VORNButton;
struct AddedScoreMultiplier;
struct PromotionData;

/// When a tap on an owned item shows the tooltip that it is bought already, instead of running the promotion's
/// action.
enum class OwnedTooltipMode { None, ShowForConsumables, ShowForNonConsumables, AlwaysShow };

/// One item of a promotion: the main item of the cell's product, its price (or a "view" text for an item that a
/// season or a challenge gives), its crew stars, its owned state and its badge. A tap runs the promotion's call to
/// action, or for an owned item may show that it is bought already.
class SingleItemProductShopWidget final : public ShopWidget {
public:
    static constexpr const char* OwnedTooltipText = "ui.store.alreadyPurchased";

    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void CleanupElement() override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    /// Nothing when the promotion names no action.
    void HandleOnClickButton();

    const std::string& OwnedBannerTextKey() const { return _ownedBannerTextKey; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    bool ShouldShowOwnedTooltip(const Tarnox::ProductData& product) const;
    void UpdatePrice(const Tarnox::ProductData& product, const RewardItemData& item);

    Ref<ModularRewardWidget> _rewardWidget;
    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _viewTextRoot; ///< Shown in place of the price; may be unset.
    bool _showWhenOwned = true;     ///< Else an owned item is not shown at all.
    Ref<RichTextLocalized> _ownedText;
    std::string _ownedTextConsumables, _ownedTextNonConsumables; ///< Text keys of the owned banner.
    std::vector<Ref<SceneObject>> _objectsToActivateOnOwned, _objectsToDeactivateOnOwned;
    OwnedTooltipMode _ownedTooltipMode = OwnedTooltipMode::None;
    Ref<Transform> _ownedTooltipAnchor;
    Ref<VORNButton> _button;
    Ref<BreadcrumbNotificationNode> _notificationNode; ///< May be unset.
    Ref<UIElementColorReceiver> _colorReceiver;        ///< May be unset.
    Ref<CrewMultiplierWidget> _crewMultiplierWidget;   ///< May be unset.

    Shared<Tarnox::PromotionData> _promotionData;
    std::string _ownedBannerTextKey;
};

} // namespace VORN::Tarnox
