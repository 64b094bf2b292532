#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionPopupBanner.h"
#include "meta/store/promotions/screens/PromotionPopup.h"
#include "records/events/SchedulerData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class PriceDisplay;
class ProductWidget;
class VORNButton;
struct ProductData;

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

} // namespace VORN::Tarnox
