/*
 * Holds the progress of one award as the old save has it, with the enums that give meaning to its
 * numbers.
 */
#pragma once

#include "core/OrderedMap.h"

#include <string>

namespace VORN::Tarnox {

// The number of a tier, from 0 for Bronze, also serves as an index into an achievement's tiers.
enum class AwardTierType { Bronze, Silver, Gold, Diamond };

/// An index into `MorveCloudSave::statValues`.
enum class Stat {
    // Positions are part of the save's format: inserting or moving a name would make later ones
    // read another value.
    NotSet,
    Diamond,
    Goldbar,
    GoldChainClock,
    GoldChainDollar,
    GoldSkull,
    Headphones,
    LpBlack,
    TapeBlack,
    CoinsFriends,
    AllCoinsJetpack,
    OwnCharacters,
    MissionSetCompleted,
    MissionCompleted,
    TopRunRank1,
    TopRunRank2,
    TopRunRank3,
    TopRunRank4,
    TopRunRank5,
    TopRunRank6,
    TopRunRank7,
    TopRunRank8,
    TopRunRank9,
    TopRunRank10,
    TopRunRank5orBetter,
    PickupPowerup,
    PokeFriend,
    KeysCollected,
    TopRunRank0,
    MysteryBoxesOpened,
    TopRunFriendsBeaten,
    ZodovEzuzavoChallengesCompleted,
    JackpotsWon,
    TotalJackpotsWon,
    ZodovEzuzavoChallengesCompletedOneWeekend,
    SuperMysteryBoxesOpened,
    HuntsCompletedInOneRun,
    VideoAdsWatchedForKeys
};

struct AwardProgress {
    AwardTierType activeTierType = AwardTierType::Bronze;
    std::string currentActiveAwardState;
    // The value that a stat has to exceed to earn its trophy.
    OrderedMap<Stat, int> statOffset;
};

} // namespace VORN::Tarnox
