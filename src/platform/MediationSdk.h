#pragma once

#include "core/Event.h"
#include "platform/Journal.h"
#include "platform/Service.h"

#include <functional>
#include <optional>

namespace VORN::Platform {

struct MediationImpression {
    std::string AuctionId, AdUnit, Country, Ab, SegmentName, Placement, AdNetwork, InstanceName, InstanceId;
    std::string Precision, EncryptedCPM;
    std::optional<double> Revenue, LifetimeRevenue;
    std::optional<int> ConversionValue;
    std::string AllData; ///< As the service wrote it.
};

struct MediationError {
    int Code = 0;
    std::string Description;
};

/// The service that loads and shows ads. The desktop's loads nothing and sends nothing: it has a placeholder shown and
/// notes each impression in the journal "ads". Main thread only, and so are its events.
class MediationSdk : public Service<MediationSdk> {
public:
    /// What the service is told before it starts.
    struct Settings {
        std::string AppKey;
        std::vector<std::string> AdUnits;
        std::string UserId;
        Journal::Fields Segment;
        Journal::Fields MetaData; ///< Flags for the mediated networks.
        bool ManualLoadRewardedVideo = false;
        bool AdaptersDebug = false;
        bool TrackNetworkState = false;
    };

    static std::shared_ptr<MediationSdk> CreateDefault();

    virtual void Init(const Settings& settings) = 0;
    virtual void SetConsent(bool consent) {}
    /// For a network that wants one of its options set directly.
    virtual void SetNetworkOption(std::string_view network, std::string_view option, bool value) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void ValidateIntegration() {}
    /// The device's identifier for advertising.
    virtual std::string AdvertisingId() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const { return false; }
    virtual void LoadManualRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(const std::string& placement) const { return false; }
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    Event<bool> OnRewardedVideoAvailabilityChanged;
    Event<> OnRewardedVideoOpened;
    Event<std::string, std::string, int>
        OnRewardedVideoRewarded; ///< Placement, reward and amount. May follow the close.
    Event<> OnRewardedVideoClosed;
    Event<std::optional<MediationError>> OnRewardedVideoShowFailed;

    Event<> OnInterstitialOpened;
    Event<> OnInterstitialClosed;
    Event<std::optional<MediationError>> OnInterstitialFailed; ///< To load or to show.

    Event<MediationImpression> OnImpressionData;
    Event<std::string> OnSegmentReceived;
};

/// One showing of the desktop's placeholder. This layer cannot draw, so the game supplies the screen.
struct PlaceholderAd {
    static inline void (*Present)(PlaceholderAd ad) = nullptr;

    bool IsRewarded = false;
    Delegate<> OnWatched; ///< To call when the countdown has run out.
    Delegate<> OnClosed;
};

} // namespace VORN::Platform
