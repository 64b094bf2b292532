#pragma once

#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "services/ads/library/AdStatus.h"
#include "services/ads/library/BaseService.h"

#include <functional>
#include <memory>

namespace VORN::Ads {

/// One showing of one ad. From `Play` until it ends it keeps itself alive, whatever becomes of whoever asked for it.
class AbstractAd : public Trackable, public std::enable_shared_from_this<AbstractAd> {
public:
    AbstractAd(Log logger, std::string placementName)
        : PlacementName(std::move(placementName)), _logger(std::move(logger)) {}
    virtual ~AbstractAd() = default;

    AdStatus Status() const { return _status; }
    /// From `Play` until it showed.
    int64_t LoadingTimeMS() const { return _loadingTimeMS; }

    const std::string PlacementName;

protected:
    virtual void PresentAd() = 0;
    /// Stops listening to the ad's source.
    virtual void Dispose() {}

    /// False unless the ad is ready.
    bool TryPresent();
    void MarkShown();
    /// Disposes, and has the dispatcher run `notify`, after which the ad may go.
    void End(std::function<void()> notify);

    Log _logger;
    AdStatus _status = AdStatus::Ready;

private:
    FrameStopwatch _watch;
    int64_t _loadingTimeMS = 0;
    Shared<AbstractAd> _keptAlive;
};

} // namespace VORN::Ads
