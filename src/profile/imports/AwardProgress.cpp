/*
 * Describes the award types to the JSON reader, with the names of their enum values and the fields
 * to fill.
 */
#include "profile/imports/AwardProgress.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

// The names repeat the enumerators of the header, in the same order.
VORN_ENUM(AwardTierType, Bronze, Silver, Gold, Diamond);
VORN_ENUM(Stat, NotSet, Diamond, Goldbar, GoldChainClock, GoldChainDollar, GoldSkull, Headphones, LpBlack, TapeBlack,
          CoinsFriends, AllCoinsJetpack, OwnCharacters, MissionSetCompleted, MissionCompleted, TopRunRank1, TopRunRank2,
          TopRunRank3, TopRunRank4, TopRunRank5, TopRunRank6, TopRunRank7, TopRunRank8, TopRunRank9, TopRunRank10,
          TopRunRank5orBetter, PickupPowerup, PokeFriend, KeysCollected, TopRunRank0, MysteryBoxesOpened,
          TopRunFriendsBeaten, ZodovEzuzavoChallengesCompleted, JackpotsWon, TotalJackpotsWon,
          ZodovEzuzavoChallengesCompletedOneWeekend, SuperMysteryBoxesOpened, HuntsCompletedInOneRun,
          VideoAdsWatchedForKeys);

VORN_REFLECT(AwardProgress) {
    // The tier is stored as its name, such as "Gold", and not as the number 2.
    FIELD(activeTierType, EnumAsString());
    FIELDS(currentActiveAwardState, statOffset);
}

} // namespace VORN::Tarnox
