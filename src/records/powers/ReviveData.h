#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

enum class GrowthModel { Multiplicative, Additive };

/// What a revive costs, and how many are offered.
struct ReviveCostsData {
    float ReviveTime = 0;       ///< Seconds until the revive screen closes by itself.
    float MinTimeToDismiss = 0; ///< Seconds until the player may close it.
    int BaseKeyCost = 0;
    int KeyCostMultiplier = 0;
    int KeyCostCap = 0; ///< A dearer revive is not offered.
    int ReviveWithAdsPerRunCap = 3;
    int ReviveWithBonusPerRunCap = 3; ///< Ad revives that may still draw from the secondary tables.
    int FirstAllowedRunForAdsRevive = 1;
    int FirstAllowedRunForKeysRevive = 5;
    int ReviveWithMultipleAdsPerRunCapMain = 0; ///< Ad revives that draw from the main tables.
    bool ReviveWithMultipleAdsEnabled = false;
    int ReviveWithMultipleAdsDailyCap = 0;
    int ShortRunTimeSec = 0; ///< The first revive of a shorter run costs ShortRunBaseKeyCost.
    int ShortRunBaseKeyCost = 1;
    GrowthModel KeyCostGrowthModel = GrowthModel::Multiplicative;
    int KeyCostInflation = 0; ///< The step of additive growth.
    bool IncreaseKeyCostWhenAdReviving = false;
};

/// The revive screen's timing, in seconds, while it offers a bonus.
struct ReviveData {
    float ReviveTimeoutOverride = 0;
    float ReviveDelayBeforeInputOverride = 0;
};

/// The loot tables of the bonus that comes with the first ad revive of a run, and with later ones.
struct ReviveWithSingleBonusData : ReviveData {
    std::string InitialBonusTable;
    std::string SubsequentBonusTable;
};

/// Two reward ids that are never offered together.
struct IllegalBonusCombination {
    std::string ValueA;
    std::string ValueB;

    bool IsIllegalCombination(std::span<const std::string> drawnIds, std::string_view candidateId) const;
};

/// The loot tables of a revive with several bonuses; each table gives one.
struct ReviveWithMultipleBonusData : ReviveData {
    std::vector<std::string> MainBonusTables;
    std::vector<std::string> SecondayBonusTables; ///< Once the main caps are reached.
    std::string FallbackBonusTable;
    std::vector<IllegalBonusCombination> IllegalBonusCombinations;

    bool IsIllegalCombination(std::span<const std::string> drawnIds, std::string_view candidateId) const;
};

} // namespace VORN::Tarnox
