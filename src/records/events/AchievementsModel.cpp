/*
 * Finds the player's saved state for an achievement type, by the same exact string that
 * AchievementDataCollection::GetData matches, and registers the saved list.
 */
#include "records/events/AchievementsModel.h"

#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"

namespace VORN::Tarnox {

Shared<AchievementState> AchievementsModel::GetByType(std::string_view type) const {
    return FindRecord(Achievements, [&](const auto& state) { return state.Type == type; });
}

VORN_REFLECT(AchievementsModel, ModelBase) {
    FIELD(Achievements, SerializedAs("achievements"));
}

} // namespace VORN::Tarnox
