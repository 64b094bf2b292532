/*
 * Base for ads that pay a reward, with the earned placement kept beside the status until the ad
 * closes. A subclass implements PresentAd and forwards its source's events: shown, then success if
 * the reward is earned, then closed, or failure instead.
 */
#pragma once

#include "core/Ref.h"
#include "services/ads/library/AbstractAd.h"
#include "services/ads/library/IRewardedAdListener.h"
#include "services/ads/library/Placement.h"

namespace VORN::Ads {

class AbstractRewardedAd : public AbstractAd {
public:
    AbstractRewardedAd(Log logger, std::string placementName, Ref<IRewardedAdListener> listener)
        : AbstractAd(std::move(logger), std::move(placementName)), _listener(listener) {}

    /// Only once.
    bool Play();
    void RemoveListener() { _listener = nullptr; }
    bool IsAdPlaying() const { return _status == AdStatus::Playing; }
    // Still true after a rewarded close, as nothing here resets Success.
    bool IsActive() const { return IsAdPlaying() || _status == AdStatus::Success; }

protected:
    void OnRewardedAdShown() { MarkShown(); }
    /// The reward is earned; the ad is still open.
    void OnRewardedAdSuccess(Placement placement);
    void OnRewardedAdClosed();
    void OnRewardedAdFailure();

private:
    Ref<IRewardedAdListener> _listener;
    std::optional<Placement> _placement;
};

} // namespace VORN::Ads
