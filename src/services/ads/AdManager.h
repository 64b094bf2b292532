#pragma once

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "records/ads/ATTrackingManagerAuthorizationStatus.h"
#include "services/ads/library/AbstractInterstitial.h"
#include "services/ads/library/AbstractRewardedAd.h"
#include "services/ads/library/AdConfiguration.h"
#include "services/ads/library/AdRequestManager.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/AdUserData.h"
#include "services/ads/library/ClientCappingConditionalList.h"
#include "services/ads/library/IInterstitialListener.h"
#include "services/ads/library/IRewardedAdListener.h"
#include "services/ads/library/ImpressionData.h"

namespace VORN::Ads {

class BaseAdManagerProvider;

/// The identifier, whether tracking is allowed, and an error or nothing.
using AdvertisingIdCallback = Delegate<std::string, bool, std::string>;

/// The ad library's one entry point. Before `Initialize` has succeeded every placement is capped, and whatever needs
/// the provider throws `AdManagerNotInitialized`. Main thread only.
class AdManager : public Trackable {
public:
    static AdManager& Instance();

    /// Logs and stays uninitialised when the user is invalid, or the provider or the configuration is missing.
    void Initialize(Log logger, AdUserData user, bool disableAutoAdLoading);
    bool IsInitialized() const { return _provider != nullptr; }
    bool IsRewardedAdPlaying() const;

    /// The answer comes in a later frame, and never once `tokenSource` is cancelled.
    void RequestRewardedAd(const std::string& placementName, RequestType type, CancellationSource tokenSource,
                           const Delegate<AdResponse>& onResponse);
    /// It takes the place of the placement's unplayed one.
    Shared<AbstractRewardedAd> CreateRewardedAd(const std::string& placementName, Ref<IRewardedAdListener> listener);
    bool Play(Shared<AbstractRewardedAd> ad);
    bool PlayLoadedRewardedVideo(const std::string& placementName);
    bool HasRewardedVideoReady(const std::string& name) const { return _readyRewardedVideos.contains(name); }
    bool IsRewardedAdCapped(const std::string& placementName) const;

    void RequestInterstitial(const std::string& placementName, RequestType type, CancellationSource tokenSource,
                             const Delegate<AdResponse>& onResponse);
    Shared<AbstractInterstitial> CreateInterstitial(const std::string& placementName,
                                                    Ref<IInterstitialListener> listener);
    bool Play(Shared<AbstractInterstitial> ad);
    /// A `listener` takes the place of the one that the interstitial was created with.
    bool PlayLoadedInterstitial(const std::string& placementName, Ref<IInterstitialListener> listener = nullptr);
    bool HasInterstitialReady(const std::string& name) const { return _readyInterstitials.contains(name); }
    bool IsInterstitialCapped(const std::string& placementName) const;

    bool IsPlacementClientCapped(ClientCappingConditionalList::AdUnit adUnit, const std::string& placementName) const;
    void SetUserConsent(bool consentGiven);
    void ValidateIntegration();

    struct AdvertisingIdRequest {
        bool WillCallBack = true;
        bool WasRefused = false; ///< For lack of consent or age; the zero identifier was given at once.
    };
    AdvertisingIdRequest RequestAdvertisingIdentifierAsync(const AdvertisingIdCallback& callback);
    /// This platform has no such permission, and says so.
    static Task<ATTrackingManagerAuthorizationStatus> RequestATTrackingAuthorization(CancellationToken token = {});

    bool IsAdPlaying = false;
    // The provider's signals, from a successful `Initialize` on; a subscription made before it never fires.
    Event<> OnAnyAdOpened;
    Event<> OnAnyAdClosed;
    Event<ImpressionData> OnAdImpressionSuccess;
    Event<int64_t> OnRewardedAdLoaded; ///< With the milliseconds that it took.

private:
    BaseAdManagerProvider& Provider() const;
    void ListenTo(BaseAdManagerProvider& provider);
    int RetriesFor(RequestType type) const;

    Log _logger;
    AdUserData _userData;
    Ref<AdConfiguration> _configuration;
    Shared<BaseAdManagerProvider> _provider; ///< Set once it has initialised.
    // Created and not yet played, by placement.
    OrderedMap<std::string, Shared<AbstractRewardedAd>> _readyRewardedVideos;
    OrderedMap<std::string, Shared<AbstractInterstitial>> _readyInterstitials;
};

} // namespace VORN::Ads
