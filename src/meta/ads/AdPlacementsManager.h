#pragma once

#include "foundation/logging/LogChannels.h"
#include "records/ads/AdPlacementData.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/ads/AdPlacementsViews.h"
#include "records/ads/BaseAdPlacementData.h"
#include "records/ads/InterstitialPlacementData.h"
#include "records/ads/InterstitialsGlobalCapData.h"
#include "services/ads/library/AbstractInterstitial.h"
#include "services/ads/library/AdRequestManager.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/IInterstitialListener.h"

#include <map>

namespace VORN::Tarnox {

/// Where the game shows interstitials. A location's name is also its placement's.
enum class InterstitialLocation { AppOpen, ReturnFromRun, ReturnToMain, BeforeEndRun, BeforeReRun };

/// The game's side of advertising, as `AppManagers::AdPlacements()`: which placements there are, how often each may be
/// seen, and what it pays. Screens ask it rather than the ad library. Main thread only.
class AdPlacementsManager : public Trackable {
public:
    static constexpr int Uncapped = -1;
    static constexpr int AlwaysCapped = 0;
    /// The id under which the end screen's offers of the daily video are counted.
    static constexpr const char* DailyVideoEndRunId = "dailyVideo_endRun";

    void Initialize();

    // Each gives null when the game data has no such placement.
    static Shared<AdPlacementData> GetAdPlacementData(const AdPlacementOptionsId& option);
    static Shared<AdPlacementData> GetAdPlacementByPlacementId(std::string_view placementId);
    static Shared<InterstitialPlacementData> GetInterstitialPlacement(std::string_view placementId);
    /// `multiplierIndex` is the multiplier minus 2.
    static Shared<AdPlacementData> GetAdPlacementForMultiplier(int multiplierIndex);
    /// Whether an interstitial continues the video.
    static bool IsRviEnabled(const Shared<AdPlacementData>& data);

    // A missing placement is capped.
    bool IsAdPlacementCapped(const Shared<BaseAdPlacementData>& data) const;
    bool IsAdPlacementCapped(const std::string& id) const { return IsRewardedAdCapped({id}); }
    bool IsRewardedAdCapped(const AdPlacementOptionsId& id) const {
        return IsAdPlacementCapped(GetAdPlacementData(id));
    }
    /// Today's views have reached the placement's daily cap: it comes back tomorrow.
    bool IsDailyCapReached(const BaseAdPlacementData& data) const;
    /// Clears the daily counts when the day has changed.
    static void ResetAdPlacementsCap();

    /// Counts a watched video.
    void NotifyRewardedAdShown(const AdPlacementData& data);
    void AddSessionVisualization(std::string_view id);
    int GetSessionViews(std::string_view id) const { return _adPlacementsSessionViews.GetAdsShown(id); }
    void ResetSessionVisualization(std::string_view id) { _adPlacementsSessionViews.Reset(id); }

    void RequestRewardedVideo(const std::string& placement, Ads::RequestType requestType,
                              CancellationSource tokenSource, const Delegate<Ads::AdResponse>& adResponse, bool notify);

    /// Null when the placement pays nothing of its own. A loot table is rolled anew each time.
    Shared<RewardItemData> GetNextVideoReward(const AdPlacementData& data);
    void AddRewardFromAd(const AdPlacementData& data);
    static void AddRewardFromAd(const Shared<RewardItemData>& reward);

    // The daily video.
    static int GetDailyVideoEndRunCap();
    static int GetNextDailyVideoIndex();
    static int DailyVideoFixedPrizesCount();
    static bool HasDailyVideoFixedPrizeLeft() { return GetNextDailyVideoIndex() < DailyVideoFixedPrizesCount(); }
    static int DailyVideoRewardsToPreload() { return DailyVideoFixedPrizesCount() + 1; }
    /// The same all day, also after a restart.
    const std::vector<Shared<RewardItemData>>& GetPreloadedDailyVideoRewards();
    void HandleDailyVideoWatchedSuccessfully(const Shared<RewardItemData>& reward);

    /// Requests an interstitial for each location that has no unfinished one. `listener` may be null.
    void PrepareInterstitials(const std::vector<InterstitialLocation>& locations,
                              Ref<Ads::IInterstitialListener> listener);
    /// Whether the caps, the least interval and the location's own rules allow one now.
    bool ShouldShowInterstitial(std::string_view placementId) const;
    static InterstitialsGlobalCapData GetInsterstitialGlobalCapData();

    // With the placement's name.
    Event<std::string> OnRewardedAdRequested;
    Event<std::string> OnInterstitialRequested;
    Event<std::string> OnAdVisualizationFinished;
    Event<> OnDailyVideoWatched; ///< The day's first.

private:
    Shared<RewardItemData> GetNextDailyVideoReward();

    std::vector<Shared<RewardItemData>> _dailyVideoRewards;
    AdPlacementsViews _adPlacementsSessionViews;
    std::map<InterstitialLocation, Shared<Ads::AbstractInterstitial>> _interstitialStatus;
    Log _logger = LogChannels::Engine("AdPlacementsManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info);
};

} // namespace VORN::Tarnox
