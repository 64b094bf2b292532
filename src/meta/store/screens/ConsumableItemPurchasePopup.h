#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class BaseRewardWidget;
class ProductWidget;
class RewardViewSystem;
class UITimeIndicator;
struct ProductData;
struct RewardItemData;

/// "ui_consumable_inspect_popup_view": a pack, box or season token's card, bought with its currency or by a video,
/// with the countdown of the promotion that sells it. It closes after what was bought has been shown.
class ConsumableItemPurchasePopup final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

    const Shared<ProductData>& Product() const { return _product; }

private:
    VORN_REFLECTED;
    void ShowOfferTimer(const std::string& timeSlotId);
    void SetupEventCoinsMiniBar(const ProductData& productData);
    void OnTryToPurchase(Shared<ProductData> productData);
    void OnPurchaseSuccess();
    void OnAdWatchSuccess(Shared<RewardItemData> rewardItemData);
    void HandleLastRewardShown();
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override;

    Ref<BaseRewardWidget> _rewardWidget; ///< May be unset.
    Ref<ProductWidget> _productWidget;   ///< May be unset.
    Ref<UITimeIndicator> _offerTimer;    ///< May be unset.
    bool _autoCloseOnPurchase = true;
    bool _autoClose = false;
    PurchaseFlowController _purchaseFlowController;
    Ref<RewardViewSystem> _rewardViewSystem;
    Shared<ProductData> _product;
    bool _listening = false;
};

} // namespace VORN::Tarnox
