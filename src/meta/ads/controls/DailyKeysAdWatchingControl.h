#pragma once

#include "meta/ads/controls/RewardedAdWatchingControl.h"

namespace VORN::Tarnox {

/// Offers the day's next daily-video reward (keys, where its host uses it) and counts it as a daily video: the day's
/// count and reward index advance and the reward is paid before its host is told.
class DailyKeysAdWatchingControl final : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::DailyVideoID; }
    void UpdateVisuals() override;

    Ref<RichTextLocalized> SubHeadlineText; ///< The offered keys in words; may be unset.

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
