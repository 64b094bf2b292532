#pragma once

#include "content/gamedata/MusicEntry.h"
#include "content/gamedata/PickupDecorationEntry.h"
#include "core/OrderedMap.h"
#include "records/economy/GlobalFallbackEntry.h"
#include "records/economy/RewardItemData.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct TimeSlotData;

/// The game-data section "general": settings that belong to no one feature.
struct GeneralData {
    // The layouts of the end-of-run screen.
    static constexpr int EndRunGroupDefault = 0;
    static constexpr int EndRunGroupPreInterstitial = 1;
    static constexpr int EndRunGroupReRunInterstitial = 2;
    static constexpr int EndRunGroupContinue = 3;

    OrderedMap<std::string, Shared<GlobalFallbackEntry>> GlobalFallbackRewards; ///< By reward type name.
    RewardList NewProfileRewards;
    int EndRunGroup = EndRunGroupDefault;
    bool TrackScreenShownEvent = false;
    float DailyVideoPopupTimerThreshold = 2;
    int InterstitialGracePeriod = 24;
    int InterstitialGracePeriodInMinutes = 60; ///< A new player sees no interstitial for this long.
    bool ForceTutorialHoverboardInteraction = false;
    bool EnableNotEnoughKeysAds = true;
    std::vector<PickupDecorationEntry> PickupDecorations;
    std::vector<MusicEntry> AvailableMusic;
    std::string AvailableMusicRelease;
    bool TrackAssetLoadingEvents = false;
    std::vector<std::vector<std::string>> RegionTiers; ///< Lower-case region codes, tier 1 first.
    int HoursUntilSessionReset = 24;
    bool DataProtectionIOSSupport = true;
    bool DataProtectionAndroidSupport = false;
    bool DataFetchIOSSupport = false;
    bool DataFetchAndroidSupport = false;

    /// From 1; -1 for a region in no tier.
    int GetRegionTier(std::string_view region) const;
    /// Empty for an unknown key.
    std::string GetMusicName(std::string_view key) const;
    /// Whether the privacy screens, and the request for a copy of the player's data, are offered.
    bool IsDataProtectionSupported() const { return DataProtectionAndroidSupport; }
    bool IsDataFetchSupported() const { return DataFetchAndroidSupport; }
};

} // namespace VORN::Tarnox
