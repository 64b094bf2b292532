#pragma once

#include "engine/scene/Component.h"
#include "services/ads/library/AdDiscovery.h"
#include "services/ads/library/AdDispatcher.h"
#include "services/ads/library/AdRequest.h"
#include "services/ads/library/BaseAdService.h"
#include "services/ads/library/BaseService.h"

namespace VORN::Ads {

/// Whether a request that times out is tried again.
enum class RequestType { Single, Multiple };

/// Ticks the dispatcher and the two request services. It lives on an object of its own that outlasts the scenes.
class AdRequestManager : public Component {
public:
    /// Made on first use.
    static AdRequestManager& Instance();

    /// Finds the services. Requests that earlier ones held are dropped.
    void Init(const Log& logger);
    /// Both throw `InvalidOperationException` when no service was found.
    void EnqueueRewardedAd(Shared<AdRequest> request);
    void EnqueueInterstitial(Shared<AdRequest> request);

    AdDispatcher Dispatcher;
    Event<bool> OnApplicationPauseEvent;

private:
    void OnCreate() override;
    void Update() override;

    Shared<BaseAdService> _rewardAdService;
    Shared<BaseAdService> _interstitialAdService;
};

} // namespace VORN::Ads
