#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionPopupBanner.h"
#include "records/events/SchedulerData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Camera;
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class ImageLoader;
class PriceDisplay;
class ProductWidget;
class RewardItemWidget;
class RewardViewSystem;
class RichTextLocalized;
class UIElementColorReceiver;
class UITimeIndicator;
class VORNButton;
struct PopupPromotionDisplayData;
struct ProductData;
struct PromotionData;
struct RewardItemData;
struct ScheduledPromotionData;
struct SharedPromotionDisplayData;

/// A popup that presents one scheduled promotion: its texts, the sale label with the added value, the countdown to
/// the end of its time slot, a banner and its colours. Opened with a `ProductPromotionStateInfo`; each kind of popup
/// is its own view, which the view library maps from the popup kind.
class PromotionPopup : public Slice {
public:
    void PrepareShow() override;
    void CloseView();

    const Shared<ScheduledPromotionData>& Promotion() const { return _scheduledPromotionData; }

protected:
    virtual void ApplyStateInfo(const Shared<StateInfo>& stateInfo);
    virtual void ApplyColorSchema();
    virtual void Refresh();
    virtual void SetTexts();
    virtual bool ShouldShowAddedValueLabel() const;
    virtual void SetBanner();
    void Update() override;
    void OnDestroy() override;

    /// The action of a button for `product`, by the popup display's call to action.
    Delegate<> ActionFor(const Shared<ProductData>& product);

    Ref<VORNButton> _purchaseButton;
    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _promotionData;
    Shared<PopupPromotionDisplayData> _promotionDisplayData;
    Shared<SharedPromotionDisplayData> _commonDisplayData;
    PurchaseFlowController _purchaseFlowController;
    Ref<RewardViewSystem> _rewardViewSystem;
    TimeSlotStatus _timeSlotStatus;
    bool _debug = false; ///< Logs each state applied.

private:
    VORN_REFLECTED;

    Ref<UITimeIndicator> _timeIndicator;                                     ///< May be unset.
    Ref<RichTextLocalized> _headlineText, _descriptionText, _additionalText; ///< Each may be unset.
    Ref<SceneObject> _saleLabelRoot;
    Ref<RichTextLocalized> _saleText;
    Ref<SceneObject> _bannerRoot;                             ///< Where the banner goes; may be unset.
    std::vector<Ref<PromotionPopupBanner>> _availableBanners; ///< Templates, matched by their object's name.
    Ref<UIElementColorReceiver> _colorSchemaReceiver;
    Ref<SceneObject> _placedBanner; ///< The copy under the banner root; replaced, never stacked.
};

/// One product with its buy or view button, its icon and picture. Closes itself once a product of the promotion has
/// been bought and its reward views have closed.
class SingleProductPromotionPopup : public PromotionPopup {
public:
    void PrepareShow() override;
    void Hide() override;

protected:
    void ApplyStateInfo(const Shared<StateInfo>& stateInfo) override;
    virtual void SetProducts();

private:
    VORN_REFLECTED;
    void SetButtons();
    void SetImages();
    void OnPurchaseComplete(const Shared<ProductData>& product);
    void OnLastRewardShown();
    void RemoveListeners();

    Ref<Image> _promotionIcon, _promotionWidgetImage; ///< Each may be unset; then its picture is not loaded.
    Ref<ImageLoader> _promotionIconLoader, _promotionImageLoader; ///< Each may be unset.
    Ref<ProductWidget> _productWidget;                            ///< May be unset.
    Ref<PriceDisplay> _priceDisplay;
    Ref<VORNButton> _viewButton;
    Delegate<> _action; ///< Attached to the one button shown.
};

/// The single product popup with the first item of its bundle shown large.
class BundleWithHighlightPopup final : public SingleProductPromotionPopup {
protected:
    void SetProducts() override;

private:
    VORN_REFLECTED;
    Ref<RewardItemWidget> _highlightedItemWidget;
    Ref<Transform> _3dModelRoot; ///< Where the highlighted item's model goes; unset with the camera, as authored.
    Ref<Camera> _3dRenderCamera; ///< Draws that model; may be unset.
};

/// Two or more bundles side by side, each bought from its own card; one of them may be marked as the better value.
class MultipleBundlesPromotionPopup final : public PromotionPopup {
protected:
    void ApplyStateInfo(const Shared<StateInfo>& stateInfo) override;
    bool ShouldShowAddedValueLabel() const override;
    virtual void SetProducts();

private:
    VORN_REFLECTED;
    void TryPurchase(const Shared<ProductData>& product);

    std::vector<Ref<ProductWidget>> _productWidgets;
    bool _mustMatchProductCount = true; ///< Logs and fills nothing when the products and the cards differ in number.
    int _moreValueBundleIndex = 0;      ///< The card whose added value the sale label advertises.
};

/// Three products, each with its reward, and its buy button or, once owned, its view button.
class ThreeSeparateProductsPromotionsPopup final : public PromotionPopup {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void Hide() override;

protected:
    void ApplyStateInfo(const Shared<StateInfo>& stateInfo) override;

private:
    VORN_REFLECTED;
    void SetProducts();
    void SetEventMultiplier(size_t index, const RewardItemData& item);
    void SetButtons();
    void RemoveListeners();

    std::vector<Ref<VORNButton>> _purchaseButtons, _viewButtons; ///< One pair for each product.
    std::vector<Ref<RewardItemWidget>> _rewardItemWidgets;
    std::vector<Ref<AddedMultiplierWidget>> _eventMultipliers; ///< What the linked event adds, one for each product.
    Ref<ImageLoader> _promotionImageLoader;                    ///< May be unset.
    Ref<Transform> _rewardItemRoot;                            ///< Where the rewards' models go; may be unset.
    Ref<Camera> _3dCamera;                                     ///< Draws those models; may be unset.
    Shared<Sprite> _defaultPromotionImage;
};

} // namespace VORN::Tarnox
