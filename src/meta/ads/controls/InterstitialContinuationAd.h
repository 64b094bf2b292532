#pragma once

#include "core/Ref.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/IContinuationAd.h"
#include "services/ads/AdManager.h"
#include "services/ads/library/IInterstitialListener.h"

namespace VORN::Tarnox {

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
