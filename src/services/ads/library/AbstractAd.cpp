/*
 * Runs the shared life of an ad: presenting makes it hold itself, showing records the loading
 * time, and ending hands the hold over to the queued notification.
 */
#include "services/ads/library/AbstractAd.h"

#include "services/ads/library/AdRequestManager.h"

namespace VORN::Ads {

bool AbstractAd::TryPresent() {
    if (_status != AdStatus::Ready)
        return false;
    _keptAlive = shared_from_this();
    _watch.Restart();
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
    // Must come before _keptAlive is cleared, which may drop the last other owner.
    AdRequestManager::Instance().Dispatcher.Enqueue([self = shared_from_this(), notify] { notify(); });
    _keptAlive = nullptr;
}

} // namespace VORN::Ads
