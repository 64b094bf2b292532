/*
 * Combines two copies of one achievement's progress and registers its saved fields. Merge does not
 * compare the types, so the caller must pair the states first.
 */
#include "records/events/AchievementState.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/MinimumValueAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

void AchievementState::Merge(const AchievementState& other) {
    // Progress 40 at tier 1 merged with progress 10 at tier 2 gives 40 at tier 2.
    Progress = std::max(Progress, other.Progress);
    Tier = std::max(Tier, other.Tier);
}

VORN_REFLECT(AchievementState) {
    FIELD(Type, SerializedAs("type"));
    FIELD(Progress, SerializedAs("progress"), MinimumValueAttribute(0));
    FIELD(Tier, SerializedAs("tier"), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
