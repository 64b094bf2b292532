#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionPopupBanner.h"
#include "meta/store/promotions/screens/PromotionPopup.h"
#include "records/events/SchedulerData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Camera;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class ImageLoader;
class RewardItemWidget;
class VORNButton;
struct RewardItemData;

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
