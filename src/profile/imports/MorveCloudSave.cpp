/*
 * Names the fields of the old save for the JSON reader, so that a parsed document can fill the
 * struct.
 */
#include "profile/imports/MorveCloudSave.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_ENUM(BundleTier, None, BundleTier1, BundleTier2, BundleTier3, BundleTier4, BundleTier5);

// The names double as the save's keys, so odd spellings such as
// `hasUserRecievedFreeTokenMysteryBox` must stay.
VORN_REFLECT(MorveCloudSave) {
    FIELDS(obfuscatedCoins, obfuscatedKeys, obfuscatedUnrewardedCoins, powerups, upgrades);
    FIELDS(boardThemeData, unlockedCharacters, collectedCharacterTokens, selectedOutfits, unlockedOutfits);
    FIELDS(unlockedBoards, missionSetCompletedCount, currentMissionProgress, highScore, awardsProgress);
    FIELDS(statValues, mysteryBoxesOpened, completedRunCount, currentCharacterId, currentBoardId);
    FIELDS(wordHuntWordsInRow, hasDoubleCoinsUpgrade, inAppConsumablePurchaseCount, inAppNonConsumablePurchaseCount,
           inAppRestoredPurchaseCount);
    FIELDS(inAppLegacyPurchaseCount, hasUserRecievedFreeTokenMysteryBox, isTutorialCompleted, soundEffectsEnabled,
           musicEnabled);
    // Stored as a name, such as "BundleTier3", and not as a number.
    FIELD(lastPurchasedBundle, EnumAsString());
}

} // namespace VORN::Tarnox
