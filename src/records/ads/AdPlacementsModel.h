#pragma once

#include "core/OrderedMap.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Views counted by placement.
struct AdPlacementsViews {
    OrderedMap<std::string, int> AdsShown;
    DateTime LastCapReset;
    DateTime LastTimeShown;

    int GetAdsShown(std::string_view placementId) const { return AdsShown.ValueOr(placementId); }
    void AddVisualization(std::string_view adPlacementId, DateTime time);
    void Reset(std::string_view placementId) { AdsShown.erase(placementId); }
    /// Forgets every count.
    void Reset(DateTime time);
};

struct InterstitialViews {
    int DailyShowCount = 0;
    int SessionShowCount = 0;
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

    int DailyVideoRewardIndex = 0;
    uint32_t DailyVideoRewardsSeed = 0;       ///< 0 until chosen.
    AdPlacementsViews AdPlacementsDailyViews; ///< By `AdPlacementID`.
    Tarnox::InterstitialViews InterstitialViews;
    int TotalDailyCount = 0; ///< Daily videos watched today.
    DateTime MultipleReviveTimestamp;
    int MultipleReviveCount = 0;
};

} // namespace VORN::Tarnox
