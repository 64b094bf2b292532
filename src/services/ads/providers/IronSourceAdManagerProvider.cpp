// The provider over the platform's ad mediation, with its ads, request services and adapter hooks.

#include "core/Reflect.h"
#include "core/Text.h"
#include "platform/Device.h"
#include "services/ads/library/AdManagerProvider.h"
#include "services/ads/library/AdSystemConstants.h"
#include "services/ads/library/BaseAdManagerProvider.h"
#include "services/ads/library/BaseInterstitialAdService.h"
#include "services/ads/library/BaseRewardedAdService.h"
#include "services/ads/library/IAdapterOnPostInit.h"
#include "services/ads/library/IAdapterOnPreInit.h"
#include "services/ads/providers/IronSourceAdConfiguration.h"

#include <algorithm>

namespace VORN::Ads {
namespace {

using Platform::MediationError;
using Platform::MediationSdk;

// Asks for the current instance at every use, so no reference to it is stored here.
MediationSdk& Sdk() {
    return MediationSdk::Current();
}

// Adds what manual loading needs: a flag that the service reads, and an event by which the service
// starts the provider's load timer without knowing the provider.
struct ISRewardedAdRequest final : AdRequest {
    using AdRequest::AdRequest;

    bool ManualAdLoadEnabled = false;
    Event<> OnManualLoadTriggered;
};

class IronSourceRewardedAdService final : public BaseRewardedAdService {
    bool IsValidInstance() const override { return !AdSettings::IsSimulated(); }
    // Completion is the mediation's own availability, so a video that is already loaded completes
    // the request at the first check.
    bool IsRequestCompleted(AdRequest&) override { return Sdk().IsRewardedVideoAvailable(); }

    void OnStartRequest(AdRequest& request) override {
        const auto& rewarded = dynamic_cast<ISRewardedAdRequest&>(request);
        // Without manual loading this only waits for the mediation to report a video. With a video
        // on hand there is nothing to load, and no load time is measured.
        if (!rewarded.ManualAdLoadEnabled || Sdk().IsRewardedVideoAvailable())
            return;
        // Raised before the load starts, so that the timer covers all of it and is already running
        // if availability is reported during the call.
        rewarded.OnManualLoadTriggered.Raise();
        Sdk().LoadManualRewardedVideo();
    }
};

class IronSourceInterstitialAdService final : public BaseInterstitialAdService {
    bool IsValidInstance() const override { return !AdSettings::IsSimulated(); }
    bool IsRequestCompleted(AdRequest&) override { return Sdk().IsInterstitialReady(); }

    void OnStartRequest(AdRequest&) override {
        // An interstitial that is already loaded is used as it is, and the next completion check
        // finds it.
        if (!Sdk().IsInterstitialReady())
            Sdk().LoadInterstitial();
    }
};

class IronSourceRewardedAd final : public AbstractRewardedAd {
public:
    using AbstractRewardedAd::AbstractRewardedAd;

    Delegate<> OnClose;

private:
    /// How long after the close the reward may still arrive.
    static constexpr double CloseDelaySeconds = 2;

    // All handlers are added before the show call, so that nothing raised during it is missed.
    // They stay until Dispose removes them.
    void PresentAd() override {
        Sdk().OnRewardedVideoOpened.Add(this, &IronSourceRewardedAd::OnRewardedAdShown);
        Sdk().OnRewardedVideoRewarded.Add(this, [this](std::string placement, std::string reward, int amount) {
            OnRewardedAdSuccess({std::move(placement), std::move(reward), amount});
        });
        Sdk().OnRewardedVideoClosed.Add(this, &IronSourceRewardedAd::HandleClosed);
        Sdk().OnRewardedVideoShowFailed.Add(this, &IronSourceRewardedAd::HandleShowFailed);
        Sdk().ShowRewardedVideo(PlacementName);
    }

    // Must match the subscriptions made in PresentAd: the events belong to the mediation, and a
    // handler left behind would still point at this ad after its end.
    void Dispose() override {
        Sdk().OnRewardedVideoOpened.RemoveAll(this);
        Sdk().OnRewardedVideoRewarded.RemoveAll(this);
        Sdk().OnRewardedVideoClosed.RemoveAll(this);
        Sdk().OnRewardedVideoShowFailed.RemoveAll(this);
    }

    // Reports the close, allowing for a reward that arrives after it. If the reward is already in,
    // the close is reported at once. If not, the wait always runs its full two seconds: a reward
    // that comes one second after the close is handled meanwhile, and the close follows a second
    // later.
    Task<> HandleClosed() {
        // Sets the flag and tests its old value in one step. A second close, or a show failure
        // during the wait, ends here, so the provider is told only once.
        if (std::exchange(_adIsClosing, true))
            co_return;
        if (Status() != AdStatus::Success)
            co_await Delay(CloseDelaySeconds);
        OnRewardedAdClosed();
        OnClose();
    }

    void HandleShowFailed(const std::optional<MediationError>& error) {
        // Shares the flag with HandleClosed, so whichever ending comes first is the one reported.
        if (std::exchange(_adIsClosing, true))
            return;
        // The error may be absent; the failure is reported either way, only without a log entry.
        if (error)
            _logger.ErrorFormat("rewarded video ad show failed with error {0}, {1}", error->Code, error->Description);
        OnRewardedAdFailure();
        OnClose();
    }

    // Never cleared, so an instance can report one ending and should not be shown twice.
    bool _adIsClosing = false;
};

class IronSourceInterstitial final : public AbstractInterstitial {
public:
    using AbstractInterstitial::AbstractInterstitial;

    Delegate<> OnClose;

private:
    void PresentAd() override {
        Sdk().OnInterstitialOpened.Add(this, &IronSourceInterstitial::OnInterstitialShown);
        // Unlike a rewarded ad, there is no late reward to wait for, so the close is passed on at
        // once.
        Sdk().OnInterstitialClosed.Add(this, [this] {
            OnClose();
            OnInterstitialClosed();
        });
        // A failure raises OnClose as well, so the provider sees the showing end whether or not
        // the ad appeared.
        Sdk().OnInterstitialFailed.Add(this, [this](const std::optional<MediationError>& error) {
            if (error)
                _logger.ErrorFormat("Interstitial error: {0}", error->Description);
            OnClose();
            OnInterstitialFailure();
        });
        Sdk().ShowInterstitial(PlacementName);
    }

    // Takes off the three handlers that PresentAd added; a new subscription there needs its
    // counterpart here.
    void Dispose() override {
        Sdk().OnInterstitialOpened.RemoveAll(this);
        Sdk().OnInterstitialClosed.RemoveAll(this);
        Sdk().OnInterstitialFailed.RemoveAll(this);
    }
};

Platform::Journal::Fields GenerateSegment(const AdUserData& user) {
    Platform::Journal::Fields segment = {
        {"level", std::to_string(user.Level)},
        {"userCreationDate", std::to_string(user.UserCreationDateUnixTimestamp())},
        {"iapCount", std::to_string(user.NumberOfIAPs)},
        {"age", std::to_string(user.Age)},
        {"isPaying", AdUserData::ParameterText(user.IsPaying())},
    };
    // Custom parameters are appended after the fixed ones and replace nothing: a custom parameter
    // named "level" makes a second entry of that name.
    for (const auto& [key, value] : user.AllCustomParameters())
        segment.emplace_back(key, AdUserData::ParameterText(value));
    return segment;
}

/// What each network must be told of the player's age and consent.
Platform::Journal::Fields GenerateMetaData(bool isChild, bool consentGiven) {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    const char* child = text(isChild);
    // True for a child or for a player without consent. An adult who consents gives "False", an
    // adult who does not gives "True", and a child gives "True" even with consent.
    const char* restricted = text(isChild || !consentGiven);
    return {
        {"do_not_sell", text(!consentGiven)},
        {"Facebook_IS_CacheFlag", "ALL"},
        {"AdMob_TFCD", child},
        {"AdMob_TFUA", child},
        {"AppLovin_AgeRestrictedUser", child},
        {"is_child_directed", child},
        {"IS_DeviceID_OptOut", restricted},
        {"AdColony_COPPA", child},
        {"AdColony_APP_Child_Directed", restricted},
        {"Placeholder_COPPA", child},
        {"g_device_model", Platform::Device::Model()},
        {"g_idfv", Platform::Device::UniqueIdentifier()},
    };
}

class IronSourceAdManagerProvider final : public AdManagerProvider<IronSourceAdConfiguration> {
public:
    using AdManagerProvider::AdManagerProvider;

private:
    /// Runs from one moment until it is read or dropped.
    using Timer = std::optional<FrameStopwatch>;

    // The counterpart of the simulated provider's test, so for one setting only one of the two is
    // valid.
    bool IsValidInstance() const override { return !AdSettings::IsSimulated(); }
    bool IsRewardedAdCapped(const std::string& name) const override {
        return Sdk().IsRewardedVideoPlacementCapped(name);
    }
    bool IsInterstitialCapped(const std::string& name) const override {
        return Sdk().IsInterstitialPlacementCapped(name);
    }
    void SetUserConsent(bool consentGiven) override { Sdk().SetConsent(consentGiven); }
    void ValidateIntegration() override { Sdk().ValidateIntegration(); }
    void SetupSegmentReceivedListener(const Delegate<std::string>& listener) override {
        Sdk().OnSegmentReceived.Add(listener);
    }

    Shared<AdRequest> CreateRewardedAdRequest(const Delegate<AdResponse>& onResponse, CancellationSource tokenSource,
                                              int retries) override {
        const auto request =
            New<ISRewardedAdRequest>(onResponse, tokenSource, retries, _configuration->RewardedAdRequestTimeout);
        // The mode is copied into the request, as the service that reads it has no access to the
        // provider.
        request->ManualAdLoadEnabled = _manualAdLoadEnabled;
        // Restarts the timer even if it is running, so the time reported is that of the latest
        // manual load.
        request->OnManualLoadTriggered.Add(this, [this] { _adLoadTimer.emplace(); });
        return request;
    }

    Shared<AdRequest> CreateInterstitialAdRequest(const Delegate<AdResponse>& onResponse,
                                                  CancellationSource tokenSource, int retries) override {
        // A plain request is enough here, because the interstitial service loads on demand and
        // needs no manual mode.
        return New<AdRequest>(onResponse, tokenSource, retries, _configuration->InterstitialRequestTimeout);
    }

    Shared<AbstractRewardedAd> CreateRewardedAd(const std::string& name, Ref<IRewardedAdListener> listener) override {
        const auto ad = New<IronSourceRewardedAd>(_logger, name, listener);
        // Links the ad's single end report to the provider, whose own close event stops the
        // impression timer.
        ad->OnClose = {this, &IronSourceAdManagerProvider::OnRewardedAdClosed};
        return ad;
    }

    Shared<AbstractInterstitial> CreateInterstitial(const std::string& name,
                                                    Ref<IInterstitialListener> listener) override {
        const auto ad = New<IronSourceInterstitial>(_logger, name, listener);
        ad->OnClose = {this, &IronSourceAdManagerProvider::OnInterstitialClosed};
        return ad;
    }

    // Gathers the settings, attaches the listeners, and only then starts the mediation. The order
    // matters: the key is checked before anything is subscribed, and the listeners are in place
    // before initialisation can raise their events.
    void InitializeInternal(const AdUserData& player, bool disableAutoAdLoading) override {
        const AdUserData user = AdUserData::CopyOf(player, player.ClientCustomParameters);
        // Designated initialisers must follow the order in which the fields are declared, so a new
        // setting has to go in its declared place.
        const MediationSdk::Settings settings{
            .AppKey = _configuration->GetAppId(user.Age, user.ForceCOPPAOnlyConfiguration),
            .AdUnits = _configuration->AdUnits(),
            .UserId = user.UserId,
            .Segment = GenerateSegment(user),
            .MetaData = GenerateMetaData(_configuration->IsChildDirected(user.Age), user.ConsentGiven()),
            .ManualLoadRewardedVideo = disableAutoAdLoading,
            .AdaptersDebug = _configuration->Debug,
            .TrackNetworkState = _configuration->ShouldTrackNetworkState,
        };
        // Throwing here leaves the provider with no subscriptions made and the mediation not
        // started.
        if (settings.AppKey.empty()) {
            _logger.Error("App Key for IronSource cannot be empty.");
            throw InvalidOperationException("App Key for IronSource cannot be empty");
        }
        if (_configuration->Debug) {
            // Each entry brings its own separator, so the joined text ends with one: level 3 and
            // age 20 are logged as "level: 3, age: 20, ." with the final stop.
            const auto entry = [](const auto& field) { return field.first + ": " + field.second + ", "; };
            _logger.Info("Setting user segment: " + Join(settings.Segment, "", entry) + ".");
        }

        // Set before TrackLoadingTime, which reads it to decide whether timing starts now.
        _manualAdLoadEnabled = disableAutoAdLoading;
        // The mediation does not watch the application itself here, so pauses and resumes are
        // handed on to it.
        AdRequestManager::Instance().OnApplicationPauseEvent.Add(this,
                                                                 [](bool paused) { Sdk().OnApplicationPause(paused); });
        TrackImpressions();
        TrackLoadingTime();
        // Given before Init, so that consent is already known when the mediation starts.
        Sdk().SetConsent(user.ConsentGiven());
        Sdk().Init(settings);
        if (_configuration->Debug && _configuration->ValidateOnInitialize)
            ValidateIntegration();
    }

    // Measures how long after an ad's opening its impression data arrives, with one timer for
    // rewarded videos and one for all other units.
    void TrackImpressions() {
        // The handlers keep a reference to the timer that is passed in, so it must be a member
        // that lives as long as they do, not a local.
        const auto timeBetween = [this](Event<>& opened, Event<>& closed, Timer& timer) {
            // A timer that is already running is kept, so a second opening does not shorten the
            // time.
            opened.Add(this, [&timer] { timer = timer.value_or(FrameStopwatch()); });
            // Data that arrives after the close finds no timer and is reported with 0
            // milliseconds.
            closed.Add(this, [&timer] { timer.reset(); });
        };
        timeBetween(OnAnyAdPlayedAction, OnAnyAdClosedAction, _rewardedVideoAdOpenedTimer);
        timeBetween(OnAnyInterstitialOpened, OnAnyInterstitialClosed, _interstitialAdOpenedTimer);

        Sdk().OnImpressionData.Add(this, [this](const Platform::MediationImpression& impression) {
            const bool isRewarded = impression.AdUnit == AdSystemConstants::AdUnitTypes::RewardedVideo;
            // Taking the timer out makes it count once: for an ad opened at 0, data at 400 ms
            // reports 400, and further data at 900 ms reports 0.
            const Timer timer =
                std::exchange(isRewarded ? _rewardedVideoAdOpenedTimer : _interstitialAdOpenedTimer, {});
            OnImpressionDataSuccess.Raise({impression, timer ? timer->ElapsedMilliseconds() : 0});
        });
    }

    // Measures how long a rewarded video takes to load. In automatic mode the time runs from here,
    // and later from each loss of availability; in manual mode only a request's load trigger
    // starts it.
    void TrackLoadingTime() {
        if (!_manualAdLoadEnabled)
            _adLoadTimer.emplace();
        // Repeated reports do not disturb a running timer: unavailable at 10 s, again at 12 s and
        // available at 15 s gives 5000 ms. A report of availability with no timer running raises
        // nothing.
        Sdk().OnRewardedVideoAvailabilityChanged.Add(this, [this](bool isAvailable) {
            if (isAvailable && _adLoadTimer)
                OnRewardedVideoLoaded.Raise(std::exchange(_adLoadTimer, {})->ElapsedMilliseconds());
            else if (!isAvailable && !_manualAdLoadEnabled && !_adLoadTimer)
                _adLoadTimer.emplace();
        });
    }

    Timer _rewardedVideoAdOpenedTimer;
    Timer _interstitialAdOpenedTimer;
    Timer _adLoadTimer;
    bool _manualAdLoadEnabled = false;
};

struct FacebookAdapterOnPreInit final : IAdapterOnPreInit {
    void OnPreInit(const AdUserData& data) override {
        // The option is the reverse of consent: it is switched on for a player who has not agreed.
        Sdk().SetNetworkOption("Facebook", "EnableLDU", !data.ConsentGiven());
    }
};

// Here consent is passed on as it is, unlike the Facebook option, and the child flag is set
// separately from it.
struct AdColonyAdapterOnPostInit final : IAdapterOnPostInit {
    void OnPostInit(const AdUserData& data) override {
        Sdk().SetNetworkOption("AdColony", "Consent", data.ConsentGiven());
        Sdk().SetNetworkOption("AdColony", "Child", data.IsCoppaUser());
    }
};

using Utils::Discoverable;
// Built during static initialisation, these tie the file's local classes to the base types and
// names by which they can be found; a class without such a line could not be reached from outside.
const Discoverable<BaseAdManagerProvider, IronSourceAdManagerProvider> provider("VORN.Ads.IronSourceAdManagerProvider");
const Discoverable<BaseRewardedAdService, IronSourceRewardedAdService> videos("VORN.Ads.IronSourceRewardedAdService");
const Discoverable<BaseInterstitialAdService, IronSourceInterstitialAdService>
    interstitials("VORN.Ads.IronSourceInterstitialAdService");
const Discoverable<IAdapterOnPreInit, FacebookAdapterOnPreInit> preInit("VORN.Ads.FacebookAdapterOnPreInit");
const Discoverable<IAdapterOnPostInit, AdColonyAdapterOnPostInit> postInit("VORN.Ads.AdColonyAdapterOnPostInit");

} // namespace

// The units come out in the order written here, whatever is switched on. The default settings give
// "rewarded_video" and "interstitial", and with everything off the list is empty.
std::vector<std::string> IronSourceAdConfiguration::AdUnits() const {
    std::vector<std::string> units;
    // The first pair spells out its type so that the braces after it can be read as the same type.
    for (const auto& [isOn, name] : {std::pair{RewardedVideo, "rewarded_video"},
                                     {Interstitials, "interstitial"},
                                     {Offerwall, "offerwall"},
                                     {Banner, "banner"}}) {
        if (isOn)
            units.push_back(name);
    }
    return units;
}

// The name must match exactly, and of several sets with one name the first is returned. The
// pointer leads into the vector, so adding or removing sets can invalidate it.
UserDataSet* IronSourceAdConfiguration::UserDataSetWithName(std::string_view name) {
    const auto set = std::ranges::find(UserDataSets, name, &UserDataSet::Name);
    return set == UserDataSets.end() ? nullptr : &*set;
}

VORN_REFLECT(IronSourceAdConfiguration, AdConfiguration) {
    FIELDS(Debug, ValidateOnInitialize, RewardedVideo, Interstitials, Offerwall, Banner, RewardedAdRequestTimeout,
           InterstitialRequestTimeout, AdultAppAgeThreshold, ShouldTrackNetworkState, AdultAndroidAppKey,
           ChildAndroidAppKey, UserDataSets);
}

} // namespace VORN::Ads
