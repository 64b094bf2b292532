/*
 * Maps the two loot table ids to JSON, neither marked as required, and inherits the timing
 * overrides.
 */
#include "records/powers/ReviveWithSingleBonusData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ReviveWithSingleBonusData, ReviveData) {
    FIELD(InitialBonusTable, SerializedAs("initialBonusTable"));
    FIELD(SubsequentBonusTable, SerializedAs("subsequentBonusTable"));
}

} // namespace VORN::Tarnox
