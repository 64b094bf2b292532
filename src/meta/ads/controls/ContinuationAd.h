#pragma once

#include "meta/ads/AdPlacementsManager.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {

/// What plays after a rewarded video. Each `Play` leads to exactly one call of the done action.
class IContinuationAd {
public:
    virtual ~IContinuationAd() = default;
    virtual void RequestAd(AdPlacementsManager& placements, InterstitialLocation location) = 0;
    virtual void Play(const std::string& placementName) = 0;
};

class NullContinuationAd final : public IContinuationAd {
public:
    explicit NullContinuationAd(Delegate<> onDone) : _onDone(std::move(onDone)) {}

    void RequestAd(AdPlacementsManager&, InterstitialLocation) override {}
    void Play(const std::string&) override { _onDone(); }

private:
    Delegate<> _onDone;
};

/// The location's interstitial, if one is ready. It listens only to the one that it plays, whoever prepared it.
class InterstitialContinuationAd final : public IContinuationAd, public Ads::IInterstitialListener, public Trackable {
public:
    explicit InterstitialContinuationAd(Delegate<> onDone) : _onDone(std::move(onDone)) {}

    void RequestAd(AdPlacementsManager& placements, InterstitialLocation location) override {
        placements.PrepareInterstitials({location}, nullptr);
    }
    void Play(const std::string& placementName) override {
        if (!Ads::AdManager::Instance().PlayLoadedInterstitial(placementName, this))
            _onDone();
    }

private:
    void OnInterstitialClosed(Ads::InterstitialStatus) override { _onDone(); }
    void OnInterstitialWatchFailure() override { _onDone(); }

    Delegate<> _onDone;
};

} // namespace VORN::Tarnox
