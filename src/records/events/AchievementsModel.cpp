#include "records/events/AchievementsModel.h"

#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

void AchievementState::Merge(const AchievementState& other) {
    Progress = std::max(Progress, other.Progress);
    Tier = std::max(Tier, other.Tier);
}

Shared<AchievementState> AchievementsModel::GetByType(std::string_view type) const {
    return FindRecord(Achievements, [&](const auto& state) { return state.Type == type; });
}

VORN_REFLECT(AchievementState) {
    FIELD(Type, SerializedAs("type"));
    FIELD(Progress, SerializedAs("progress"), MinimumValueAttribute(0));
    FIELD(Tier, SerializedAs("tier"), MinimumValueAttribute(0));
}

VORN_REFLECT(AchievementsModel, ModelBase) {
    FIELD(Achievements, SerializedAs("achievements"));
}

} // namespace VORN::Tarnox
