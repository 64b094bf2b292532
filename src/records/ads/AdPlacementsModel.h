#pragma once

#include "records/ads/AdPlacementsViews.h"
#include "records/ads/InterstitialViews.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <string_view>

namespace VORN::Tarnox {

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
