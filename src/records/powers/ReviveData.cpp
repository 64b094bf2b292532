#include "records/powers/ReviveData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

bool IllegalBonusCombination::IsIllegalCombination(std::span<const std::string> drawnIds,
                                                   std::string_view candidateId) const {
    return std::ranges::any_of(drawnIds, [&](const std::string& drawn) {
        return (drawn == ValueA && candidateId == ValueB) || (drawn == ValueB && candidateId == ValueA);
    });
}

bool ReviveWithMultipleBonusData::IsIllegalCombination(std::span<const std::string> drawnIds,
                                                       std::string_view candidateId) const {
    return std::ranges::any_of(IllegalBonusCombinations, [&](const IllegalBonusCombination& combination) {
        return combination.IsIllegalCombination(drawnIds, candidateId);
    });
}

VORN_ENUM(GrowthModel, Multiplicative, Additive);

VORN_REFLECT(ReviveCostsData) {
    FIELD(ReviveTime, SerializedAs("reviveTime"));
    FIELD(MinTimeToDismiss, SerializedAs("minTimeToDismiss"));
    FIELD(BaseKeyCost, SerializedAs("baseKeyCost"));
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
    FIELD(KeyCostGrowthModel, SerializedAs("keyCostGrowthModel"), EnumAsString());
    FIELD(KeyCostInflation, SerializedAs("keyCostInflation"));
    FIELD(IncreaseKeyCostWhenAdReviving, SerializedAs("increaseKeyCostWhenAdReviving"));
}

VORN_REFLECT(ReviveData) {
    FIELD(ReviveTimeoutOverride, SerializedAs("reviveTimeoutOverride"));
    FIELD(ReviveDelayBeforeInputOverride, SerializedAs("reviveDelayBeforeInputOverride"));
}

VORN_REFLECT(ReviveWithSingleBonusData, ReviveData) {
    FIELD(InitialBonusTable, SerializedAs("initialBonusTable"));
    FIELD(SubsequentBonusTable, SerializedAs("subsequentBonusTable"));
}

VORN_REFLECT(IllegalBonusCombination) {
    FIELD(ValueA, SerializedAs("valueA"));
    FIELD(ValueB, SerializedAs("valueB"));
}

VORN_REFLECT(ReviveWithMultipleBonusData, ReviveData) {
    FIELD(MainBonusTables, SerializedAs("mainBonusTables"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(SecondayBonusTables, SerializedAs("secondayBonusTables"), RequiredAttribute(), ArrayMinItemsAttribute(1));
    FIELD(FallbackBonusTable, SerializedAs("fallbackBonusTable"), RequiredAttribute());
    FIELD(IllegalBonusCombinations, SerializedAs("illegalBonusCombinations"), RequiredAttribute());
}

} // namespace VORN::Tarnox
