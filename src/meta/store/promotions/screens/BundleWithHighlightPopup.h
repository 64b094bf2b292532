#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionPopupBanner.h"
#include "meta/store/promotions/screens/SingleProductPromotionPopup.h"
#include "records/events/SchedulerData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;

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

} // namespace VORN::Tarnox
