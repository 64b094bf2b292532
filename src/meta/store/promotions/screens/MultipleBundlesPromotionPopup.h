#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/PromotionPopupBanner.h"
#include "meta/store/promotions/screens/PromotionPopup.h"
#include "records/events/SchedulerData.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ProductWidget;
struct ProductData;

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

} // namespace VORN::Tarnox
