/*
 * Ties an item's rest to its JSON names. The end is derived, not stored: 3600 seconds from 12:00
 * end at 13:00 exactly.
 */
#include "records/challenges/CooldownItem.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CooldownItem) {
    FIELD(LastUsedDateTime, SerializedAs("lastUsedDatetime"));
    FIELD(CooldownTime, SerializedAs("cooldownTime"));
    FIELD(CurrentSkipCooldownCostIndex, SerializedAs("currentSkipCooldownCostIndex"));
    FIELD(NextSkipCooldownCost, SerializedAs("nextSkipCooldownCost"));
}

} // namespace VORN::Tarnox
