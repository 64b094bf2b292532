#pragma once

#include <string>

namespace VORN::Tarnox {

/// The game's own id of an ad placement, matched against the `ID` of the placement records.
struct AdPlacementOptionsId {
    std::string Value; ///< A placement record's `ID`; empty is invalid, one that names no record is never available.

    const std::string& ToString() const { return Value; }
    bool IsValid() const { return !Value.empty(); }
    bool operator==(const AdPlacementOptionsId&) const = default;

    static const AdPlacementOptionsId DailyVideoID, NeedHoverBoardsID, NeedScoreBoosterID, NeedHeadStartID, FreeCoinsID,
        SkipCharacterID, SkipMissionID, ReviveWithAdsID, GachaBoxDuplicationID, WorldMapTryCityID, RewardDoublerID,
        RewardTriplerID, RewardQuadruplerID, RewardMultiplierFiveAndHigher, CoinKingID, ChallengeRewardID,
        ChallengeRewardDoublerID, FreeLootBoxID, FlashDealsDefault, MissedCalendarRewardID, SkipCharacterCooldown;
};

} // namespace VORN::Tarnox
