/*
 * Reports an interstitial's outcome to its listener by way of End, and logs refused plays and
 * failures with the instance and thread.
 */
#include "services/ads/library/AbstractInterstitial.h"

#include "services/ads/library/AdRequestManager.h"

namespace VORN::Ads {
namespace {

size_t ThreadId() {
    // A thread id has no portable numeric form, so its hash is logged instead.
    return std::hash<std::thread::id>()(std::this_thread::get_id());
}
} // namespace

bool AbstractInterstitial::Play() {
    if (TryPresent())
        return true;
    _logger.ErrorFormat("Cannot play interstitial when it isn't ready ID:{0} ThreadID:{1}", _instanceID, ThreadId());
    return false;
}

void AbstractInterstitial::OnInterstitialClosed() {
    // There is no reward to wait for, so a close counts as success whatever the status was.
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
