#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/AdPlacementsManager.h"
#include "services/ads/library/IInterstitialListener.h"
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

} // namespace VORN::Tarnox
