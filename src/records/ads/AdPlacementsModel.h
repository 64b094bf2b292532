#pragma once

#include "core/OrderedMap.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Views counted by placement.
struct AdPlacementsViews {
    /// Views by `AdPlacementID`; a count at or over a cap holds the placement back.
    OrderedMap<std::string, int> AdsShown;
    /// When the counts were last cleared; a day of the year other than today's clears them at start.
    DateTime LastCapReset;
    DateTime LastTimeShown; ///< Of the last view; read by nothing.

    int GetAdsShown(std::string_view placementId) const { return AdsShown.ValueOr(placementId); }
    void AddVisualization(std::string_view adPlacementId, DateTime time);
    void Reset(std::string_view placementId) { AdsShown.erase(placementId); }
    /// Forgets every count.
    void Reset(DateTime time);
};

struct InterstitialViews {
    int DailyShowCount = 0;   ///< Interstitials shown today; checked against the global daily cap.
    int SessionShowCount = 0; ///< Interstitials shown in this start of the game; cleared at each start.
    /// Of the last interstitial; the next waits the global interval, unless this is in the future.
    DateTime LastTimeShown;

    void ShowNow(DateTime nowTime);
    /// The daily reset: the session count stays.
    void Reset();
};

/// Today's ad views, and the player's place in the day's daily-video rewards.
class AdPlacementsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "ad_placements.json";

    std::string_view Identifier() const override { return "adPlacements"; }
    std::string_view FileName() const override { return FilePath; }

    void UpdateVisualizations(std::string_view adPlacementId);
    /// Starts a new day.
    void Reset();
    void DailyVideoWatched();
    void ResetDailyVideoRewardIndex();
    /// Only while no seed is chosen; keeps the low 32 bits of the Unix time.
    void TrySetDailyVideoSeed(int64_t clientTime);
    void InterstitialShownAt(DateTime nowTime);
    /// For the start of a session: the count is stored, and would otherwise turn a session cap into one for life.
    void ResetSessionShowCount();

    /// The multiple revives used in the running window of 24 hours.
    int GetMultipleReviveCount(DateTime nowTime);
    /// The first use opens the window.
    void UseMultipleRevive();

    /// Which of the preloaded daily rewards comes next; one out of range gives the loot table's first entry.
    int DailyVideoRewardIndex = 0;
    /// Seeds today's daily rewards; 0 until chosen, then the low 32 bits of today's Unix milliseconds.
    uint32_t DailyVideoRewardsSeed = 0;
    AdPlacementsViews AdPlacementsDailyViews; ///< By `AdPlacementID`.
    Tarnox::InterstitialViews InterstitialViews;
    /// Daily videos watched today; it also picks the next reward, and in Germany 8 end the day's videos.
    int TotalDailyCount = 0;
    /// When the 24-hour window of revives by several ads opened; the earliest date for none.
    DateTime MultipleReviveTimestamp;
    /// Revives by several ads in that window; checked against the revive data's daily cap.
    int MultipleReviveCount = 0;
};

} // namespace VORN::Tarnox
