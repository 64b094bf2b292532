#pragma once

#include "core/Ref.h"
#include "services/ads/library/AbstractInterstitial.h"
#include "services/ads/library/AbstractRewardedAd.h"
#include "services/ads/library/AdConfiguration.h"
#include "services/ads/library/AdDiscovery.h"
#include "services/ads/library/AdRequest.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/AdUserData.h"
#include "services/ads/library/IInterstitialListener.h"
#include "services/ads/library/IRewardedAdListener.h"
#include "services/ads/library/ImpressionData.h"

namespace VORN::Ads {

/// Adapts one source of ads to the `AdManager`, which discovers and owns it.
class BaseAdManagerProvider : public IInstanceValidator, public Trackable {
public:
    explicit BaseAdManagerProvider(Log logger) : _logger(std::move(logger)) {}

    virtual void Initialize(AdConfiguration& configuration, const AdUserData& user, bool disableAutoAdLoading) = 0;
    virtual Shared<AdRequest> CreateRewardedAdRequest(const Delegate<AdResponse>& onResponse,
                                                      CancellationSource tokenSource, int retries) = 0;
    virtual Shared<AdRequest> CreateInterstitialAdRequest(const Delegate<AdResponse>& onResponse,
                                                          CancellationSource tokenSource, int retries) = 0;
    virtual void SetupSegmentReceivedListener(const Delegate<std::string>&) {
        _logger.Warning("Cannot setup listener");
    }
    virtual void ForceUserDataSet(const std::string&) { _logger.Warning("Cannot force user data"); }
    virtual bool IsRewardedAdCapped(const std::string& placementName) const = 0;
    virtual bool IsInterstitialCapped(const std::string& placementName) const = 0;
    virtual void SetUserConsent(bool consentGiven) = 0;
    /// The ad must call `OnRewardedAdClosed` however it ends.
    virtual Shared<AbstractRewardedAd> CreateRewardedAd(const std::string& placementName,
                                                        Ref<IRewardedAdListener> listener) = 0;
    /// The ad must call `OnInterstitialClosed` however it ends.
    virtual Shared<AbstractInterstitial> CreateInterstitial(const std::string& placementName,
                                                            Ref<IInterstitialListener> listener) = 0;
    virtual void ValidateIntegration() {}

    /// An ad that is going to refuse signals nothing, for it would never signal its close.
    bool Play(AbstractRewardedAd& ad) {
        if (ad.Status() == AdStatus::Ready) {
            _isAnyRewardedAdPlaying = true;
            OnAnyAdPlayedAction.Raise();
        }
        return ad.Play();
    }
    bool Play(AbstractInterstitial& interstitial) {
        if (interstitial.Status() == AdStatus::Ready)
            OnAnyInterstitialOpened.Raise();
        return interstitial.Play();
    }
    bool IsAnyRewardedAdPlaying() const { return _isAnyRewardedAdPlaying; }

    AdUserData UserData; ///< What the last `Initialize` was told of the player.

    Event<> OnAnyAdPlayedAction; ///< Of rewarded ads, as is the next.
    Event<> OnAnyAdClosedAction;
    Event<> OnAnyInterstitialOpened;
    Event<> OnAnyInterstitialClosed;
    Event<ImpressionData> OnImpressionDataSuccess;
    Event<int64_t> OnRewardedVideoLoaded; ///< With the milliseconds that it took.

protected:
    void OnRewardedAdClosed() {
        _isAnyRewardedAdPlaying = false;
        OnAnyAdClosedAction.Raise();
    }
    void OnInterstitialClosed() { OnAnyInterstitialClosed.Raise(); }

    Log _logger;

private:
    bool _isAnyRewardedAdPlaying = false;
};

} // namespace VORN::Ads
