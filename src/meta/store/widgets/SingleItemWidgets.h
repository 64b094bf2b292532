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

/// A promotion's products in rows of `WidgetLayoutCellSize.SizeX` slots, each slot a tile of its own bound to a cell
/// made for its product. It builds its rows anew at every refresh, returning its slots before their rows.
class SingleItemSlotsShopWidget final : public ShopWidget {
public:
    static constexpr const char* LayoutGroupRowName = "widget_rowLayoutGroup";

    void CleanupElement() override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

    /// 0 without products; a partial last row counts.
    int NumberOfRows() const;
    const std::vector<PromotionWidgetInfo>& ShopWidgetsInfo() const { return _shopWidgetsInfo; }

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void CleanupContent();
    void FitHeight();
    void BuildRow(int row);
    void BuildSlot(Transform& row, const Shared<Tarnox::ProductData>& product);
    Ref<Transform> Spawn(Transform& original, Transform& parent) {
        return _promoWidgetSpawnPool.Spawn(original, parent, _useWidgetSpawnPool, _spawnPoolName);
    }

    std::string _spawnPoolName = "OffersWidgetPool";
    Ref<ShopWidget> _slotTemplate;
    Ref<ShopLayoutGroupCollection> _layoutGroupCollection;
    bool _useWidgetSpawnPool = false;
    Ref<Transform> _rootTransform;

    std::vector<PromotionWidgetInfo> _shopWidgetsInfo;
    PromotionWidgetSpawner _promoWidgetSpawnPool;
    std::vector<Shared<Tarnox::ProductData>> _products;
    std::string _promotionId;
    int _numItemsPerRow = 1;
    Ref<Camera> _renderCamera, _orthoCamera;
    Ref<Transform> _modelRoot;
    bool _destroying = false;
};

} // namespace VORN::Tarnox
