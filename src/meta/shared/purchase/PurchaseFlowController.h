#pragma once

#include "meta/rewards/RewardViewSystem.h"

namespace VORN::Tarnox {

struct PurchaseEventData;

/// Drives one purchase at a time from the tap to the reward view, behind the busy overlay. Each screen that sells owns
/// one, calls `Tick` every frame and `Teardown` when it is destroyed.
class PurchaseFlowController : public Trackable {
public:
    /// One of the two callbacks follows; success only after the reward view has closed.
    void DoPurchase(Shared<ProductData> productData, Delegate<> onPurchaseSucceeded, Delegate<> onPurchaseFailed,
                    RewardOrigin origin = RewardOrigin::Default,
                    RewardPlacement rewardPlacement = RewardPlacement::Store, bool showRewardViewAfterPurchase = true);
    void UpdateOverlay(bool isThinking);
    /// Gives the screen back when no answer comes.
    void Tick();
    void Teardown() { UpdateOverlay(false); }

    bool ShouldUnpauseAfterFlow = true; ///< False for a purchase made inside an offer of missing currency.

private:
    static constexpr float ThinkingOverlayTimeout = 60; ///< Real seconds.

    void EndPurchaseFlow(const PurchaseEventData& result, const Delegate<>& onSucceeded, const Delegate<>& onFailed);
    void ShowReward(const ProductData& product, const Delegate<>& onSucceeded);
    void ExplainFailure(const PurchaseEventData& result);

    RewardPlacement _rewardPlacement = RewardPlacement::Store;
    RewardOrigin _rewardOrigin = RewardOrigin::Default;
    bool _showRewardViewAfterPurchase = true;
    bool _purchaseInProgress = false;
    bool _isThinking = false;
    float _thinkingOverlayTimer = 0;
};

} // namespace VORN::Tarnox
