#pragma once

#include "core/OrderedMap.h"
#include "meta/ads/SessionAdDataGroup.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

/// A session's ad activity, by placement. An empty placement name is not counted.
struct SessionData {
    using Groups = OrderedMap<std::string, SessionAdDataGroup>;

    void AddInterstitialImpression(const std::string& placement);
    void AddRewardedAdImpression(const std::string& placement);
    void AddInterstitialRequested(const std::string& placement);
    void AddRewardedAdVisualized(const std::string& placement);
    void AddRewardedAdRequested(const std::string& placement);
    void AddRewardedAdLoadingTime(int64_t milliseconds) { RewardedAdLoadingTime.push_back(milliseconds); }

    bool HasData() const { return !RewardedVideoPlacements.empty() || !InterstitialPlacements.empty(); }
    /// Milliseconds, rounded toward zero; 0 with none.
    int64_t GetAverageLoadingTime() const;
    /// As "ad_totals" events, each small enough for the analytics service's limit on a value.
    std::vector<AnalyticsDataEvent> Split() const;

    Groups RewardedVideoPlacements;
    Groups InterstitialPlacements;
    std::vector<int64_t> RewardedAdLoadingTime; ///< Milliseconds; kept across sessions, reported nowhere.
};

} // namespace VORN::Tarnox
