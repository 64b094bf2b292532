// Simulated ads whose waits and failures can be tuned, for trying the game's handling of them. See `AdSettings`.

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/Input.h"
#include "services/ads/library/AdManagerProvider.h"
#include "services/ads/library/BaseAdManagerProvider.h"
#include "services/ads/library/BaseInterstitialAdService.h"
#include "services/ads/library/BaseRewardedAdService.h"

namespace VORN::Ads {

// Never turns each finished request into a timeout, Sometimes rolls for it, and Always keeps the
// status that the request ended with.
enum class AdAvailability { Always, Never, Sometimes };
// Decides what follows a failed watch: ForceClose takes the overlay down at once, while
// ManualClose leaves it up until the close key is hit.
enum class WatchFailureType { ForceClose, ManualClose };

/// What both kinds of simulated ad have. Times are in seconds, and rates from 0 to 1.
struct EditorRequestConfiguration {
    // "None" is tested first and caps nothing, not even a placement of that name. "All" caps every
    // placement, and any other text caps just the placement whose name matches it exactly,
    // including case.
    bool IsAdPlacementCapped(std::string_view placement) const {
        return CappedAdPlacement != "None" && (CappedAdPlacement == "All" || CappedAdPlacement == placement);
    }

    int RequestTimeout = 5;
    int RequestWaitTime = 3;
    int WatchDuration = 5;
    float WatchFailureRate = 0;
    float AdClosedDelay = 0;                ///< From the overlay's going until the close is reported.
    std::string CappedAdPlacement = "None"; ///< Or "All", or a placement's name.
};

struct RewardedAdRequestConfiguration : EditorRequestConfiguration {
    // The timeout belongs to the base, so its different default, 20 instead of 5, has to be
    // assigned in a constructor.
    RewardedAdRequestConfiguration() { RequestTimeout = 20; }

    // The member has the same name as its type, so the type needs the Ads qualifier here and in
    // the failure type below.
    Ads::AdAvailability AdAvailability = AdAvailability::Always;
    float RequestTimeoutProbability = 0.5f; ///< For `Sometimes`.
    int AvailabilityChangeDelay = 0;        ///< A further wait, unless there never is an ad.
    Ads::WatchFailureType WatchFailureType = WatchFailureType::ManualClose;
    float AdOpenDelay = 0;
};

struct InterstitialRequestConfiguration : EditorRequestConfiguration {
    float RequestFailureRate = 0;
    /// Seconds to pause before asking for the next interstitial, 0 or more; kept for configurations that set it,
    /// though the simulated services ask again at once.
    float RequestRestartDelay = 5;
};

class EditorAdConfiguration : public AdConfiguration {
public:
    RewardedAdRequestConfiguration RewardedAdRequestConfig;
    InterstitialRequestConfiguration InterstitialRequestConfig;
    int EditorAdCanvasSortOrder = 0;
};

/// The overlay of a simulated ad.
class EditorAd : public Component {
public:
    struct Options {
        std::string Name;
        Color BackgroundColor;
        // Holds just the shared base part of a configuration. Settings that only one kind of ad
        // has are cut off in the copy, which is why the open delay and the failure type travel as
        // separate options.
        EditorRequestConfiguration Timing;
        int CanvasSortOrder = 0;
        float OpenDelay = 0;
        WatchFailureType FailureType = WatchFailureType::ManualClose;
        Delegate<> OnShow, OnSuccess, OnClosed;
    };

    // Runs one whole simulated showing: the opening delay, the overlay, its removal, the closing
    // delay and then the close report. The options are taken by value because the coroutine goes
    // on using them across waits, after the caller's temporary is gone.
    static Task<> Show(Options options) {
        if (options.OpenDelay > 0)
            co_await Delay(options.OpenDelay);
        const auto overlay = Instantiate(Assets::Load<EditorAd>("ad_simulated"));
        // The overlay has to outlive a scene change made while the ad is up.
        KeepAcrossScenes(overlay->Owner());
        co_await overlay->Showing(options);
        // The overlay goes before the closing delay starts, so the game is visible again for that
        // time while it has not yet been told of the close. With a delay of 2, the report comes
        // two seconds after the overlay has vanished.
        DestroyImmediate(&overlay->Owner());
        if (options.Timing.AdClosedDelay > 0)
            co_await Delay(options.Timing.AdClosedDelay);
        // Reached after an early close, a failure and a success alike; only the success callback
        // tells them apart.
        options.OnClosed();
    }

private:
    VORN_REFLECTED;

    static bool CloseButtonHit() { return Input::LeftControlPressed(); }

    /// Ends when the ad should close.
    Task<> Showing(Options options) {
        GetComponent<Canvas>()->SortingOrder = options.CanvasSortOrder;
        _panel->SetColor(options.BackgroundColor);
        _titleLabel->SetText(Format("SHOWING {0}\n\nTap LeftCtrl\n to close", ToUpper(options.Name)));
        // Reported once the overlay is set up and before the first wait, so it comes ahead of any
        // success or close.
        options.OnShow();

        // The key is read before each frame's wait: a press in the frame that shows the overlay closes it, and one
        // in the frame that ends the countdown is read by the wait for the close, after the ad has paid.
        for (float elapsed = 0; elapsed < options.Timing.WatchDuration; elapsed += Time::UnscaledDeltaTime()) {
            // Leaving here skips the roll and the success callback, so a watch that is cut short
            // pays nothing, though the close is still reported.
            if (CloseButtonHit())
                co_return;
            co_await Yield();
            _timerLabel->SetText(
                Format("{0} will finish in {1}", options.Name, options.Timing.WatchDuration - elapsed));
        }

        // The comparison is strict: at a rate of 0.3, a roll of 0.29 fails the watch and a roll of
        // 0.3 passes it.
        const bool hasFailed = options.Timing.WatchFailureRate > EngineRandom::Value();
        _timerLabel->SetText(Format(hasFailed ? "{0} has failed" : "{0} is finished", options.Name));
        _timerLabel->SetColor(hasFailed ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
        // The reward is paid when the countdown ends, not when the overlay closes, so the listener
        // hears of success before the close.
        if (!hasFailed)
            options.OnSuccess();
        // Only a failure with ForceClose skips this wait; a finished ad stays up until the key is
        // hit.
        if (!hasFailed || options.FailureType == WatchFailureType::ManualClose)
            co_await WaitUntil(&CloseButtonHit);
    }

    // Nothing here assigns these three, and they are used without a check, so the loaded overlay
    // asset has to supply them.
    Ref<Graphic> _panel;
    Ref<TextLabel> _titleLabel;
    Ref<TextLabel> _timerLabel;
};

namespace {

// Carries a copy of the configuration from the provider to the service that serves the request.
// The copy is made at creation, so later edits to the asset affect only later requests.
template <class Configuration>
struct EditorRequest final : AdRequest {
    EditorRequest(const Delegate<AdResponse>& onResponse, CancellationSource tokenSource, int retries,
                  const Configuration& config)
        : AdRequest(onResponse, std::move(tokenSource), retries, config.RequestTimeout), Config(config) {}

    Configuration Config;
};
using EditorRewardedAdRequest = EditorRequest<RewardedAdRequestConfiguration>;
using EditorInterstitialRequest = EditorRequest<InterstitialRequestConfiguration>;

// The chance is that of a timeout: at 0.25, a roll of 0.1 times out and a roll of 0.25 succeeds.
ResponseStatus TimeoutByChance(float chance) {
    return EngineRandom::Value() >= chance ? ResponseStatus::Success : ResponseStatus::Timeout;
}

class EditorRewardedAdService final : public BaseRewardedAdService {
    // The platform's provider and services use the opposite test, so requests made by one family
    // are not meant for the other.
    bool IsValidInstance() const override { return AdSettings::IsSimulated(); }
    void OnStartRequest(AdRequest& request) override {
        // The cast throws std::bad_cast for a request of another type, so this service depends on
        // the simulated provider having created it.
        _config = dynamic_cast<EditorRewardedAdRequest&>(request).Config;
    }

    bool IsRequestCompleted(AdRequest& request) override {
        // With a wait of 3 and a change delay of 4, the request completes after 7 seconds; when
        // there is never an ad, it completes after 3 and is then turned into a timeout.
        const int delay = _config.AdAvailability == AdAvailability::Never ? 0 : _config.AvailabilityChangeDelay;
        return request.ElapsedSeconds() >= _config.RequestWaitTime + delay;
    }

    // The configured availability has the last word over the status passed in, except for Always,
    // which leaves it alone.
    AdResponse GenerateNewResponse(ResponseStatus status, int id) override {
        if (_config.AdAvailability == AdAvailability::Never)
            status = ResponseStatus::Timeout;
        else if (_config.AdAvailability == AdAvailability::Sometimes)
            status = TimeoutByChance(_config.RequestTimeoutProbability);
        return {{status, id}};
    }

    RewardedAdRequestConfiguration _config; ///< Of the request being served.
};

class EditorInterstitialAdService final : public BaseInterstitialAdService {
    bool IsValidInstance() const override { return AdSettings::IsSimulated(); }
    void OnStartRequest(AdRequest& request) override {
        _config = dynamic_cast<EditorInterstitialRequest&>(request).Config;
    }
    // Completion means only that the simulated wait is over; whether there is an ad is rolled when
    // the response is made.
    bool IsRequestCompleted(AdRequest& request) override { return request.ElapsedSeconds() >= _config.RequestWaitTime; }
    AdResponse GenerateNewResponse(ResponseStatus, int id) override {
        return {{TimeoutByChance(_config.RequestFailureRate), id}};
    }

    InterstitialRequestConfiguration _config;
};

// Plays the overlay and passes its callbacks on to the base ad, then tells the provider of the
// close through OnClose.
class EditorRewardedAd final : public AbstractRewardedAd {
public:
    using AbstractRewardedAd::AbstractRewardedAd;

    Ref<EditorAdConfiguration> Configuration;
    Delegate<> OnClose;

private:
    void PresentAd() override {
        // The timings are read at the moment of showing, so edits made after the ad was created
        // still count.
        const RewardedAdRequestConfiguration& config = Configuration->RewardedAdRequestConfig;
        EditorAd::Show({
            .Name = "RewardedVideo",
            .BackgroundColor = Color(0, 0, 1, 0.8f),
            .Timing = config,
            .CanvasSortOrder = Configuration->EditorAdCanvasSortOrder,
            .OpenDelay = config.AdOpenDelay,
            .FailureType = config.WatchFailureType,
            .OnShow = {this, &EditorRewardedAd::OnRewardedAdShown},
            .OnSuccess = {this, [this] { OnRewardedAdSuccess({"editor_rewarded_ad", "editor_reward", 1}); }},
            .OnClosed = {this, &EditorRewardedAd::OnEditorAdClosed},
        });
    }

    // The ad finishes its own close first, and the provider hears of it afterwards.
    void OnEditorAdClosed() {
        OnRewardedAdClosed();
        OnClose();
    }
};

class EditorInterstitial final : public AbstractInterstitial {
public:
    using AbstractInterstitial::AbstractInterstitial;

    Ref<EditorAdConfiguration> Configuration;
    Delegate<> OnClose;

private:
    // No open delay, failure type or success callback is given: the overlay appears without a
    // wait, there is nothing to pay, and a failed watch still waits for the close key.
    void PresentAd() override {
        EditorAd::Show({
            .Name = "Interstitial",
            .BackgroundColor = Color(1, 0, 1, 0.8f),
            .Timing = Configuration->InterstitialRequestConfig,
            .CanvasSortOrder = Configuration->EditorAdCanvasSortOrder,
            .OnShow = {this, &EditorInterstitial::OnInterstitialShown},
            .OnClosed = {this, &EditorInterstitial::OnEditorAdClosed},
        });
    }

    void OnEditorAdClosed() {
        OnInterstitialClosed();
        OnClose();
    }
};

class EditorAdManagerProvider final : public AdManagerProvider<EditorAdConfiguration> {
public:
    using AdManagerProvider::AdManagerProvider;

private:
    bool IsValidInstance() const override { return AdSettings::IsSimulated(); }
    // There is no mediation to start or to inform of consent, so both hooks do nothing.
    void InitializeInternal(const AdUserData&, bool) override {}
    void SetUserConsent(bool) override {}

    bool IsRewardedAdCapped(const std::string& name) const override {
        return _configuration->RewardedAdRequestConfig.IsAdPlacementCapped(name);
    }
    bool IsInterstitialCapped(const std::string& name) const override {
        return _configuration->InterstitialRequestConfig.IsAdPlacementCapped(name);
    }

    Shared<AdRequest> CreateRewardedAdRequest(const Delegate<AdResponse>& onResponse, CancellationSource tokenSource,
                                              int retries) override {
        // The rewarded and interstitial requests differ in configuration type, and each service
        // casts to its own, so the two must not be swapped.
        return New<EditorRewardedAdRequest>(onResponse, tokenSource, retries, _configuration->RewardedAdRequestConfig);
    }
    Shared<AdRequest> CreateInterstitialAdRequest(const Delegate<AdResponse>& onResponse,
                                                  CancellationSource tokenSource, int retries) override {
        return New<EditorInterstitialRequest>(onResponse, tokenSource, retries,
                                              _configuration->InterstitialRequestConfig);
    }

    Shared<AbstractRewardedAd> CreateRewardedAd(const std::string& name, Ref<IRewardedAdListener> listener) override {
        const auto ad = New<EditorRewardedAd>(_logger, name, listener);
        ad->Configuration = _configuration;
        // Tying the ad's close to the provider here is what lets the provider learn that a showing
        // has ended.
        ad->OnClose = {this, &EditorAdManagerProvider::OnRewardedAdClosed};
        return ad;
    }

    Shared<AbstractInterstitial> CreateInterstitial(const std::string& name,
                                                    Ref<IInterstitialListener> listener) override {
        const auto ad = New<EditorInterstitial>(_logger, name, listener);
        ad->Configuration = _configuration;
        ad->OnClose = {this, &EditorAdManagerProvider::OnInterstitialClosed};
        return ad;
    }
};

using Utils::Discoverable;
// The classes are local to this file, so these objects, built during static initialisation, are
// what ties them to their base types and names. The unnamed namespace also keeps the constants
// apart from those of the same name in the platform's provider.
const Discoverable<BaseAdManagerProvider, EditorAdManagerProvider> provider("VORN.Ads.EditorAdManagerProvider");
const Discoverable<BaseRewardedAdService, EditorRewardedAdService> videos("VORN.Ads.EditorRewardedAdService");
const Discoverable<BaseInterstitialAdService, EditorInterstitialAdService>
    interstitials("VORN.Ads.EditorInterstitialAdService");

} // namespace

VORN_ENUM(AdAvailability, Always, Never, Sometimes);
VORN_ENUM(WatchFailureType, ForceClose, ManualClose);

VORN_REFLECT(EditorRequestConfiguration) {
    FIELDS(RequestTimeout, RequestWaitTime, WatchDuration, WatchFailureRate, AdClosedDelay, CappedAdPlacement);
}

// Only the type's own fields are listed; the inherited ones come from the base named as second
// argument.
VORN_REFLECT(RewardedAdRequestConfiguration, EditorRequestConfiguration) {
    FIELDS(AdAvailability, RequestTimeoutProbability, AvailabilityChangeDelay, WatchFailureType, AdOpenDelay);
}

VORN_REFLECT(InterstitialRequestConfiguration, EditorRequestConfiguration) {
    FIELDS(RequestFailureRate, RequestRestartDelay);
}

VORN_REFLECT(EditorAdConfiguration, AdConfiguration) {
    FIELDS(RewardedAdRequestConfig, InterstitialRequestConfig, EditorAdCanvasSortOrder);
}

VORN_REFLECT(EditorAd, Component) {
    FIELDS(_panel, _titleLabel, _timerLabel);
}

} // namespace VORN::Ads
