#pragma once

#include "engine/scene/Component.h"
#include "services/ads/library/AdDiscovery.h"
#include "services/ads/library/BaseService.h"

namespace VORN::Ads {

/// Whether a request that times out is tried again.
enum class RequestType { Single, Multiple };

struct AdResponse : BaseServiceResponse {};

/// Asks whether an ad is available for a placement.
struct AdRequest : BaseServiceRequest<AdResponse> {
    using BaseServiceRequest::BaseServiceRequest;

    std::string Placement;
};

class BaseAdService : public BaseService<AdRequest, AdResponse>, public IInstanceValidator {};
class BaseRewardedAdService : public BaseAdService {};
class BaseInterstitialAdService : public BaseAdService {};

/// Carries the ads' notifications out of their source's callbacks and into the frame, one a frame.
class AdDispatcher {
public:
    /// Throws `ConcurrentRingBufferException` when four are waiting.
    void Enqueue(std::function<void()> action);
    void Update();

private:
    ConcurrentRingBuffer<std::function<void()>> _executionQueue{4};
};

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
