#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/purchase/PurchaseFlowController.h"

namespace VORN::Tarnox {

class DoubleCoinsAdWatchingControl;
class EndRunSequence;
class PriceDisplay;
struct RewardItemData;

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
    Shared<ProductData> _doubleCoinsProduct;
    PurchaseFlowController _purchaseFlowController;
};

/// What the end screen offers beside the coins: a bonus for a video, once a run, and after that the coin doubler.
class EndRunCoinWidget final : public Component {
public:
    static bool OwnsCoinDoubler();

    void SequenceStarted();
    void SequenceEnded();
    void ShowBonusCoins();
    void ShowCoinDoubler();

private:
    VORN_REFLECTED;
    void HandleAdWatched(const Shared<RewardItemData>& reward);

    Ref<EndRunSequence> _endRunSequence;
    Ref<DoubleCoinsAdWatchingControl> _doubleCoinsAdControl;
    Ref<EndRunCoinDoubler> _coinDoubler;
};

} // namespace VORN::Tarnox
