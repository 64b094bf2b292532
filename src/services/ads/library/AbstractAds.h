#pragma once

#include "services/ads/library/AdData.h"
#include "services/ads/library/BaseService.h"

namespace VORN::Ads {

enum class AdStatus { Ready, Loading, Playing, Success, Failure };
using RewardedAdStatus = AdStatus;
using InterstitialStatus = AdStatus;

/// A listener must also be `Trackable`. It hears of each ad once, from the frame and never from inside `Play`.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    /// There is a placement only with `Success`.
    virtual void OnRewardedAdClosed(RewardedAdStatus status, const std::optional<Placement>& placement) = 0;
    virtual void OnRewardedAdWatchFailure() = 0;
};

class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialClosed(InterstitialStatus status) = 0;
    virtual void OnInterstitialWatchFailure() = 0;
};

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

class AbstractRewardedAd : public AbstractAd {
public:
    AbstractRewardedAd(Log logger, std::string placementName, Ref<IRewardedAdListener> listener)
        : AbstractAd(std::move(logger), std::move(placementName)), _listener(listener) {}

    /// Only once.
    bool Play();
    void RemoveListener() { _listener = nullptr; }
    bool IsAdPlaying() const { return _status == AdStatus::Playing; }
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

class AbstractInterstitial : public AbstractAd {
public:
    AbstractInterstitial(Log logger, std::string placementName, Ref<IInterstitialListener> listener)
        : AbstractAd(std::move(logger), std::move(placementName)), _listener(listener) {}

    /// Only once.
    bool Play();
    void SetListener(Ref<IInterstitialListener> listener) { _listener = listener; }
    void RemoveListener() { _listener = nullptr; }
    bool IsActive() const { return _status == AdStatus::Playing; }

protected:
    void OnInterstitialShown() { MarkShown(); }
    void OnInterstitialClosed();
    void OnInterstitialFailure();

private:
    static inline int InstanceIDCounter = 0;

    Ref<IInterstitialListener> _listener;
    int _instanceID = InstanceIDCounter++;
};

} // namespace VORN::Ads
