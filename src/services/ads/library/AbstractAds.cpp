/*
 * Drives rewarded and interstitial ads through one status path, from Ready through Loading and
 * Playing to Success or Failure. Play starts it through TryPresent, the ad source's callbacks move
 * it on, and End queues the listener's call on the dispatcher. The final status is set before End,
 * since the queued lambda reads it when it runs.
 */
#include "services/ads/library/AbstractAds.h"

#include "services/ads/library/AdRequestManager.h"

namespace VORN::Ads {
namespace {

size_t ThreadId() {
    return std::hash<std::thread::id>()(std::this_thread::get_id());
}

} // namespace

bool AbstractAd::TryPresent() {
    if (_status != AdStatus::Ready)
        return false;
    _keptAlive = shared_from_this();
    _watch.Restart();
    // Set before PresentAd, so that a source which reports back from inside that call does not
    // have its status overwritten.
    _status = AdStatus::Loading;
    PresentAd();
    return true;
}

void AbstractAd::MarkShown() {
    _status = AdStatus::Playing;
    _loadingTimeMS = _watch.ElapsedMilliseconds();
}

void AbstractAd::End(std::function<void()> notify) {
    Dispose();
    // The captured self keeps the ad alive until notify has run, since notify holds a bare this.
    AdRequestManager::Instance().Dispatcher.Enqueue([self = shared_from_this(), notify] { notify(); });
    _keptAlive = nullptr;
}

bool AbstractRewardedAd::Play() {
    if (TryPresent())
        return true;
    _logger.Error("Cannot play rewarded ad when it isn't ready");
    return false;
}

void AbstractRewardedAd::OnRewardedAdSuccess(Placement placement) {
    _placement = std::move(placement);
    _status = AdStatus::Success;
}

void AbstractRewardedAd::OnRewardedAdClosed() {
    // Closing without a reward counts as failure: Playing becomes Failure, while a Success set
    // earlier stands and goes out with its placement.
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

bool AbstractInterstitial::Play() {
    if (TryPresent())
        return true;
    _logger.ErrorFormat("Cannot play interstitial when it isn't ready ID:{0} ThreadID:{1}", _instanceID, ThreadId());
    return false;
}

void AbstractInterstitial::OnInterstitialClosed() {
    _status = AdStatus::Success;
    End([this] {
        if (_listener)
            _listener->OnInterstitialClosed(_status);
    });
}

void AbstractInterstitial::OnInterstitialFailure() {
    _logger.ErrorFormat("Interstitial Failure ID:{0} ThreadID:{1}", _instanceID, ThreadId());
    _status = AdStatus::Failure;
    End([this] {
        if (_listener)
            _listener->OnInterstitialWatchFailure();
    });
}

} // namespace VORN::Ads
