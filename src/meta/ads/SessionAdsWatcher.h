#pragma once

#include "core/Ref.h"
#include "meta/ads/SessionData.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Ads {
struct ImpressionData;
} // namespace VORN::Ads

namespace VORN::Tarnox {

class SessionAdsWatcher : public Trackable {
public:
    void StartSession();
    /// Counts an impression of a rewarded video or an interstitial; others are ignored.
    void OnAdImpression(const Ads::ImpressionData& impression);
    /// Sends the tallies and clears them.
    void SessionEnd();
    void Clean() {
        Data.RewardedVideoPlacements.clear();
        Data.InterstitialPlacements.clear();
    }
    void Destroy();

    SessionData Data;
};

} // namespace VORN::Tarnox
