#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/RewardedPopupSlice.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class RichTextLocalized;

/// Coins gathered while away: claim them, or watch an advertisement for several times as many.
class OfflineEarningsRewardedPopupSlice final : public RewardedPopupSlice {
public:
    void HandleOnClaimRewards();

    int Coins() const { return _reward.Value; }

private:
    VORN_REFLECTED;

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void ClosePopup() override;

    Ref<RichTextLocalized> _coinText;
    Ref<RichTextLocalized> _adButtonText;
    Ref<RichTextLocalized> _multiplerText;
    RewardItemData _reward;
};

} // namespace VORN::Tarnox
