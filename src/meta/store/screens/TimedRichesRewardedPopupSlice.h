#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/RewardedPopupSlice.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class RewardItemWidget;

/// Two prizes for an advertisement watched before the countdown ends; the countdown waits while one plays.
class TimedRichesRewardedPopupSlice final : public RewardedPopupSlice {
public:
    void UpdateSlice() override;
    void HandleOnAdButtonClicked() override;

    float SecondsLeft() const { return _timer; }
    const RewardList& Rewards() const { return _rewards; }

private:
    VORN_REFLECTED;

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void HandleOnWatchedAdFailure() override;

    Ref<Image> _timerImage; ///< May be unset.
    Ref<RewardItemWidget> _firstRewardWidget;
    Ref<RewardItemWidget> _secondRewardWidget;
    RewardList _rewards;
    float _timer = 0;
    bool _timerPaused = false;
};

} // namespace VORN::Tarnox
