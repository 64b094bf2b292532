#include "records/challenges/CooldownItem.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(CooldownItem) {
    FIELD(LastUsedDateTime, SerializedAs("lastUsedDatetime"));
    FIELD(CooldownTime, SerializedAs("cooldownTime"));
    FIELD(CurrentSkipCooldownCostIndex, SerializedAs("currentSkipCooldownCostIndex"));
    FIELD(NextSkipCooldownCost, SerializedAs("nextSkipCooldownCost"));
}

} // namespace VORN::Tarnox
