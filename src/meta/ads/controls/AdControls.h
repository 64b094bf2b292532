#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/AdPlacementsManager.h"
#include "services/ads/library/AbstractAds.h"
#include "services/analytics/events/AppEvents.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// Plays a location's loaded interstitial and calls its done action once it is over, or at once when none played.
class BaseInterstitialAd : public Ads::IInterstitialListener, public Trackable {
public:
    virtual ~BaseInterstitialAd() = default;
    static bool IsReady(const std::string& placementName);
    void SetCallback(Delegate<> onDone) { _onDone = std::move(onDone); }
    void NotifyDone();

    void OnInterstitialClosed(Ads::InterstitialStatus) override { NotifyDone(); }
    void OnInterstitialWatchFailure() override { NotifyDone(); }
    /// Whether it started.
    virtual bool TryPlayInterstitial(const std::string& placementName);

private:
    Delegate<> _onDone; ///< May be empty.
};

/// An interstitial between screens; each one shown is logged as served.
class InterstitialAd final : public BaseInterstitialAd {
public:
    bool TryShowInterstitial(const std::string& placementName);

private:
    InterstitialAdServedEvent _interstitialAdServedEvent; ///< Reconfigured for every show.
};

/// Shows a location's interstitial when one is ready, the player is not just back from a daily video and the rules
/// (caps, the interval, the player's age in the game) allow it; a shown one is recorded with its time.
class InterstitialsHelper {
public:
    bool TryShowInterstitial(InterstitialLocation location);
    bool TryShowPlacement(const std::string& placementName);

private:
    InterstitialAd _interstitialAd;
};

/// Shows a screen's interstitial, between screens only: its view must be on top with nothing queued to open.
class InterstitialsControl : public Component {
public:
    /// Whether one is now showing.
    bool AttemptShowInterstitial();
    /// Coming back from one of the ignored views keeps interstitials off until the next going back.
    void HandleNavigationManagerGoBack();

protected:
    virtual InterstitialLocation GetInterstitialLocation() const = 0;

private:
    VORN_REFLECTED;

    void OnCreate() override;

    std::vector<std::string> _viewsIdsToIgnoreInterstitials;
    std::vector<std::string> _viewIdsToCheck;
    std::vector<InterstitialLocation> _allLocations; ///< Prepared as the control is made.
    bool _ignoreInterstitials = false;
    InterstitialsHelper _interstitialsHelper;
};

/// The home screen's: the location follows the view the player came from.
class MainMenuInterstitialsControl final : public InterstitialsControl {
public:
    void AssignStateInfo(std::string previousView) { _previousView = std::move(previousView); }

protected:
    InterstitialLocation GetInterstitialLocation() const override;

private:
    VORN_REFLECTED;

    std::string _previousView;
};

/// The end screen's: before the results, or before the next run.
class EndRunInterstitialsControl final : public InterstitialsControl {
public:
    void SetRequestedReRun(bool requested) { _requestedReRun = requested; }

protected:
    InterstitialLocation GetInterstitialLocation() const override {
        return _requestedReRun ? InterstitialLocation::BeforeReRun : InterstitialLocation::BeforeEndRun;
    }

private:
    VORN_REFLECTED;

    bool _requestedReRun = false;
};

/// The end screen's step for the interstitial before the results; it finishes when the ad closes, or at once.
class InterstitialUIFeedback final : public UIEnqueueFeedback {
public:
    explicit InterstitialUIFeedback(Ref<InterstitialsControl> control) : _control(std::move(control)) {}
    void Execute() override;
    void Dismiss() override;

private:
    Ref<InterstitialsControl> _control;
};

} // namespace VORN::Tarnox
