#include "profile/imports/MorveCloudSave.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"

namespace VORN::Tarnox {

VORN_ENUM(AwardTierType, Bronze, Silver, Gold, Diamond);
VORN_ENUM(BundleTier, None, BundleTier1, BundleTier2, BundleTier3, BundleTier4, BundleTier5);
VORN_ENUM(Stat, NotSet, Diamond, Goldbar, GoldChainClock, GoldChainDollar, GoldSkull, Headphones, LpBlack, TapeBlack,
          CoinsFriends, AllCoinsJetpack, OwnCharacters, MissionSetCompleted, MissionCompleted, TopRunRank1, TopRunRank2,
          TopRunRank3, TopRunRank4, TopRunRank5, TopRunRank6, TopRunRank7, TopRunRank8, TopRunRank9, TopRunRank10,
          TopRunRank5orBetter, PickupPowerup, PokeFriend, KeysCollected, TopRunRank0, MysteryBoxesOpened,
          TopRunFriendsBeaten, ZodovEzuzavoChallengesCompleted, JackpotsWon, TotalJackpotsWon,
          ZodovEzuzavoChallengesCompletedOneWeekend, SuperMysteryBoxesOpened, HuntsCompletedInOneRun,
          VideoAdsWatchedForKeys);

VORN_REFLECT(BoardThemeLevel) {
    FIELDS(isOwned, isActive);
}

VORN_REFLECT(AwardProgress) {
    FIELD(activeTierType, EnumAsString());
    FIELDS(currentActiveAwardState, statOffset);
}

VORN_REFLECT(MorveCloudSave) {
    FIELDS(obfuscatedCoins, obfuscatedKeys, obfuscatedUnrewardedCoins, powerups, upgrades);
    FIELDS(boardThemeData, unlockedCharacters, collectedCharacterTokens, selectedOutfits, unlockedOutfits);
    FIELDS(unlockedBoards, missionSetCompletedCount, currentMissionProgress, highScore, awardsProgress);
    FIELDS(statValues, mysteryBoxesOpened, completedRunCount, currentCharacterId, currentBoardId);
    FIELDS(wordHuntWordsInRow, hasDoubleCoinsUpgrade, inAppConsumablePurchaseCount, inAppNonConsumablePurchaseCount,
           inAppRestoredPurchaseCount);
    FIELDS(inAppLegacyPurchaseCount, hasUserRecievedFreeTokenMysteryBox, isTutorialCompleted, soundEffectsEnabled,
           musicEnabled);
    FIELD(lastPurchasedBundle, EnumAsString());
}

} // namespace VORN::Tarnox
