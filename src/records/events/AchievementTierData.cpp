/*
 * Registers a tier's goal and reward, both of which must be present; a goal of 0 meets the
 * minimum, a negative one does not.
 */
#include "records/events/AchievementTierData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(AchievementTierData) {
    FIELD(Goal, SerializedAs("goal"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
}

} // namespace VORN::Tarnox
