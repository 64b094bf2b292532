/*
 * Adds a required label to the JSON fields that an elite tier takes from RewardTier.
 */
#include "records/challenges/EliteRewardTier.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(EliteRewardTier, RewardTier) {
    FIELD(Label, SerializedAs("label"), RequiredAttribute());
}

} // namespace VORN::Tarnox
