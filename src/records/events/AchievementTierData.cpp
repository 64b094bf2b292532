#include "records/events/AchievementTierData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(AchievementTierData) {
    FIELD(Goal, SerializedAs("goal"), RequiredAttribute(), MinimumValueAttribute(0));
    FIELD(Reward, SerializedAs("reward"), RequiredAttribute());
}

} // namespace VORN::Tarnox
