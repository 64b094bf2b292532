#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionPopupBanner.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"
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
    /// Shows or hides a button's object; a missing button is skipped.
    static void ShowButton(const Ref<VORNButton>& button, bool visible);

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

} // namespace VORN::Tarnox
