#pragma once

namespace VORN::Tarnox {

enum class GrowthModel { Multiplicative, Additive };

/// What a revive costs, and how many are offered.
struct ReviveCostsData {
    float ReviveTime = 0;       ///< Seconds until the revive screen closes by itself.
    float MinTimeToDismiss = 0; ///< Seconds until the player may close it.
    int BaseKeyCost = 0;        ///< Keys for a run's first revive.
    int KeyCostMultiplier = 0; ///< With `Multiplicative`, each revive multiplies the cost by it; 0 makes the next free.
    int KeyCostCap = 0;        ///< A dearer revive is not offered.
    int ReviveWithAdsPerRunCap = 3;             ///< Ad revives in one run; also those that may draw a single bonus.
    int ReviveWithBonusPerRunCap = 3;           ///< Ad revives that may still draw from the secondary tables.
    int FirstAllowedRunForAdsRevive = 1;        ///< The player's run number from which an advertisement may revive.
    int FirstAllowedRunForKeysRevive = 5;       ///< The same for keys.
    int ReviveWithMultipleAdsPerRunCapMain = 0; ///< Ad revives that draw from the main tables.
    /// Ad revives draw several bonuses, from `ReviveWithMultipleBonusData`, else one.
    bool ReviveWithMultipleAdsEnabled = false;
    int ReviveWithMultipleAdsDailyCap = 0; ///< Ad revives a day that may draw from the main tables.
    int ShortRunTimeSec = 0;               ///< The first revive of a shorter run costs ShortRunBaseKeyCost.
    int ShortRunBaseKeyCost = 1;           ///< Keys for that revive.
    /// How the cost grows after a revive; an unknown name reads as `Multiplicative`.
    GrowthModel KeyCostGrowthModel = GrowthModel::Multiplicative;
    int KeyCostInflation = 0;                   ///< The step of additive growth.
    bool IncreaseKeyCostWhenAdReviving = false; ///< An ad revive raises the key cost as a key revive does.
};

} // namespace VORN::Tarnox
