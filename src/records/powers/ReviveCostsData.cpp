/*
 * Maps the rules for reviving to JSON: the screen's timing, the key cost and its growth, and the
 * caps on ad revives. No member is marked as required.
 */
#include "records/powers/ReviveCostsData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_ENUM(GrowthModel, Multiplicative, Additive);

VORN_REFLECT(ReviveCostsData) {
    FIELD(ReviveTime, SerializedAs("reviveTime"));
    FIELD(MinTimeToDismiss, SerializedAs("minTimeToDismiss"));
    FIELD(BaseKeyCost, SerializedAs("baseKeyCost"));
    // A base cost of 2 and a multiplier of 3 ask for 2, 6 and then 18 keys; a cap of 10 withholds
    // the third.
    FIELD(KeyCostMultiplier, SerializedAs("keyCostMultiplier"));
    FIELD(KeyCostCap, SerializedAs("keyCostCap"));
    FIELD(ReviveWithAdsPerRunCap, SerializedAs("reviveWithAdsPerRunCap"));
    FIELD(ReviveWithBonusPerRunCap, SerializedAs("reviveWithBonusPerRunCap"));
    FIELD(FirstAllowedRunForAdsRevive, SerializedAs("firstAllowedRunForAdsRevive"));
    FIELD(FirstAllowedRunForKeysRevive, SerializedAs("firstAllowedRunForKeysRevive"));
    FIELD(ReviveWithMultipleAdsPerRunCapMain, SerializedAs("reviveWithMultipleAdsPerRunCapMain"));
    FIELD(ReviveWithMultipleAdsEnabled, SerializedAs("reviveWithMultipleAdsEnabled"));
    FIELD(ReviveWithMultipleAdsDailyCap, SerializedAs("reviveWithMultipleAdsDailyCap"));
    FIELD(ShortRunTimeSec, SerializedAs("shortRunTimeSec"));
    FIELD(ShortRunBaseKeyCost, SerializedAs("shortRunBaseKeyCost"));
    // Decides which growth setting counts, `KeyCostMultiplier` or `KeyCostInflation`. With
    // `Additive`, a base of 2 and an inflation of 3, the costs are 2, 5 and 8.
    FIELD(KeyCostGrowthModel, SerializedAs("keyCostGrowthModel"), EnumAsString());
    FIELD(KeyCostInflation, SerializedAs("keyCostInflation"));
    FIELD(IncreaseKeyCostWhenAdReviving, SerializedAs("increaseKeyCostWhenAdReviving"));
}

} // namespace VORN::Tarnox
