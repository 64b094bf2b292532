/*
 * Defines the ids by which the game asks for its ad placements. Each wraps a text that is compared
 * with the `ID` of the placement records, so the text here and the one in the game data must
 * change together.
 */
#include "records/ads/AdPlacementOptionsId.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// These objects hold strings and may be built at program start. The order of such construction
// across source files is not fixed, so initializers of globals elsewhere must not read them.
const AdPlacementOptionsId AdPlacementOptionsId::DailyVideoID{"dailyVideo"};
const AdPlacementOptionsId AdPlacementOptionsId::NeedHoverBoardsID{"needHoverBoards"};
const AdPlacementOptionsId AdPlacementOptionsId::NeedScoreBoosterID{"needScoreBooster"};
const AdPlacementOptionsId AdPlacementOptionsId::NeedHeadStartID{"needHeadStart"};
const AdPlacementOptionsId AdPlacementOptionsId::FreeCoinsID{"freeCoins"};
const AdPlacementOptionsId AdPlacementOptionsId::SkipCharacterID{"skipCharacter"};
const AdPlacementOptionsId AdPlacementOptionsId::SkipMissionID{"skipMission"};
const AdPlacementOptionsId AdPlacementOptionsId::ReviveWithAdsID{"reviveWithAds"};
const AdPlacementOptionsId AdPlacementOptionsId::GachaBoxDuplicationID{"gachaBoxDuplication"};
const AdPlacementOptionsId AdPlacementOptionsId::WorldMapTryCityID{"worldMapTryCity"};
const AdPlacementOptionsId AdPlacementOptionsId::RewardDoublerID{"rewardDoubler"};
const AdPlacementOptionsId AdPlacementOptionsId::RewardTriplerID{"rewardTripler"};
const AdPlacementOptionsId AdPlacementOptionsId::RewardQuadruplerID{"rewardQuadrupler"};
const AdPlacementOptionsId AdPlacementOptionsId::RewardMultiplierFiveAndHigher{"rewardMultiplierFiveAndHigher"};
const AdPlacementOptionsId AdPlacementOptionsId::CoinKingID{"coinKing"};
const AdPlacementOptionsId AdPlacementOptionsId::ChallengeRewardID{"challengeReward"};
// Equality compares the whole text, case included: "challengeReward" does not match
// "challengeRewardDoubler", nor does "skipCharacter" match "skipCharacterCooldown". Each id
// therefore needs a record of its own.
const AdPlacementOptionsId AdPlacementOptionsId::ChallengeRewardDoublerID{"challengeRewardDoubler"};
const AdPlacementOptionsId AdPlacementOptionsId::FreeLootBoxID{"freeLootBox"};
const AdPlacementOptionsId AdPlacementOptionsId::FlashDealsDefault{"flashDealsDefault"};
const AdPlacementOptionsId AdPlacementOptionsId::MissedCalendarRewardID{"missedCalendarReward"};
const AdPlacementOptionsId AdPlacementOptionsId::SkipCharacterCooldown{"skipCharacterCooldown"};

VORN_REFLECT(AdPlacementOptionsId) {
    FIELD(Value);
}

} // namespace VORN::Tarnox
