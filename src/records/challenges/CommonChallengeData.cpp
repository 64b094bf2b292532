/*
 * Ties the settings that all challenges share to their JSON names; only the default hints are
 * required.
 */
#include "records/challenges/CommonChallengeData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(CommonChallengeData) {
    FIELD(DefaultHints, SerializedAs("defaultHints"), RequiredAttribute());
    FIELD(DefaultSkipStageValue, SerializedAs("defaultSkipStageValue"));
    FIELD(MinHoursBetweenChallengesPopups, SerializedAs("minHoursBetweenChallengesPopups"));
    FIELD(SkipCooldownConfiguration, SerializedAs("skipCooldownConfiguration"));
    // Works as a pair with SkipStageCurrency: this gives the amount, the other its currency type,
    // and stages open early only with both.
    FIELD(SkipStageConfiguration, SerializedAs("skipStageConfiguration"));
    FIELD(SkipStageCurrency, SerializedAs("skipStageCurrency"));
}

} // namespace VORN::Tarnox
