/*
 * Holds back the reward of a watched video until the ad closes, then reports status and placement
 * together, while a failure is reported with neither.
 */
#include "services/ads/library/AbstractRewardedAd.h"

#include "services/ads/library/AdRequestManager.h"

namespace VORN::Ads {

bool AbstractRewardedAd::Play() {
    if (TryPresent())
        return true;
    _logger.Error("Cannot play rewarded ad when it isn't ready");
    return false;
}

void AbstractRewardedAd::OnRewardedAdSuccess(Placement placement) {
    _placement = std::move(placement);
    // The listener isn't told yet; End runs on close or failure, so the ad keeps itself alive
    // meanwhile.
    _status = AdStatus::Success;
}

void AbstractRewardedAd::OnRewardedAdClosed() {
    if (_status == AdStatus::Playing)
        _status = AdStatus::Failure;
    End([this] {
        if (_listener)
            _listener->OnRewardedAdClosed(_status, _placement);
    });
}

void AbstractRewardedAd::OnRewardedAdFailure() {
    _status = AdStatus::Failure;
    End([this] {
        if (_listener)
            _listener->OnRewardedAdWatchFailure();
    });
}

} // namespace VORN::Ads
