/*
 * Holds the imported part of an old save, still under its old ids and numbering. Two small helpers
 * answer what takes more than one field or a bounds check; translation to today's ids is left to
 * the migrator.
 */
#pragma once

#include "core/OrderedMap.h"
#include "profile/imports/AwardProgress.h"
#include "profile/imports/BoardThemeLevel.h"

#include <string>

// The save of the partner era. It is only read, and only what is imported is named; the fields are spelt as its keys.

namespace VORN::Tarnox {

// The number of a tier is also how many value packs it stands for: `BundleTier3` is 3.
enum class BundleTier { None, BundleTier1, BundleTier2, BundleTier3, BundleTier4, BundleTier5 };
using BoardThemeLevels = OrderedMap<std::string, BoardThemeLevel>;

struct MorveCloudSave {
    // One count above zero is enough, restored and legacy purchases included.
    bool HasDoneIAPPurchase() const {
        return inAppConsumablePurchaseCount > 0 || inAppNonConsumablePurchaseCount > 0 ||
               inAppRestoredPurchaseCount > 0 || inAppLegacyPurchaseCount > 0;
    }
    /// 0 for one that the save does not hold.
    int StatValue(Stat stat) const {
        // A list of 10 values answers for the indices 0 to 9; `AllCoinsJetpack`, which is 10,
        // gives 0.
        const auto index = static_cast<size_t>(stat);
        return index < statValues.size() ? statValues[index] : 0;
    }

    int obfuscatedCoins = 0;
    int obfuscatedKeys = 0;
    int obfuscatedUnrewardedCoins = 0;
    OrderedMap<std::string, int> powerups;
    OrderedMap<std::string, int> upgrades;
    // By old board id, then by theme.
    OrderedMap<std::string, BoardThemeLevels> boardThemeData;
    std::vector<std::string> unlockedCharacters;
    OrderedMap<std::string, int> collectedCharacterTokens;
    // By old character id, the index of an outfit, not its id.
    OrderedMap<std::string, int> selectedOutfits;
    OrderedMap<std::string, std::vector<int>> unlockedOutfits;
    std::vector<std::string> unlockedBoards;
    int missionSetCompletedCount = 0;
    // In the order of the missions in the current set.
    std::vector<int> currentMissionProgress;
    int highScore = 0;
    OrderedMap<std::string, AwardProgress> awardsProgress;
    // Indexed by `Stat`; it may be shorter than the enum.
    std::vector<int> statValues;
    std::vector<int> mysteryBoxesOpened;
    int completedRunCount = 0;
    std::string currentCharacterId;
    std::string currentBoardId;
    int wordHuntWordsInRow = 0;
    bool hasDoubleCoinsUpgrade = false;
    int inAppConsumablePurchaseCount = 0;
    int inAppNonConsumablePurchaseCount = 0;
    int inAppRestoredPurchaseCount = 0;
    int inAppLegacyPurchaseCount = 0;
    bool hasUserRecievedFreeTokenMysteryBox = false;
    bool isTutorialCompleted = false;
    bool soundEffectsEnabled = false;
    bool musicEnabled = false;
    BundleTier lastPurchasedBundle = BundleTier::None;
};

} // namespace VORN::Tarnox
