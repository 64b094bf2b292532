/*
 * Declares an end screen component that switches between an offer group and an owned group, and
 * that forwards its own Update and OnDestroy to the purchase flow controller.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/purchase/PurchaseFlowController.h"

namespace VORN::Tarnox {

class PriceDisplay;

/// Sells the upgrade that doubles every coin, or shows that the player has it.
class EndRunCoinDoubler final : public Component {
public:
    void Initialize(bool ownsCoinDoubler);
    void DoubleCoinsButton_Clicked();

private:
    VORN_REFLECTED;
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override { _purchaseFlowController.Teardown(); }
    void ShowOwned(bool owned);
    void ShowLoading(bool loading);

    Ref<SceneObject> _purchaseCoinDoublerGroup;
    Ref<SceneObject> _activeVisuals;
    Ref<SceneObject> _loadingVisuals;
    Ref<SceneObject> _coinDoublerOwnedGroup;
    Ref<PriceDisplay> _buyDoubleCoinsPriceDisplay;
    // Set by Initialize, which must run before the button can be clicked: the click passes this
    // product on without a check.
    Shared<ProductData> _doubleCoinsProduct;
    PurchaseFlowController _purchaseFlowController;
};

} // namespace VORN::Tarnox
