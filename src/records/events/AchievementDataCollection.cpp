/*
 * Finds an achievement's data by type and registers the section's required list.
 */
#include "records/events/AchievementDataCollection.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

Shared<AchievementData> AchievementDataCollection::GetData(std::string_view achievementType) const {
    // Case matters here, unlike for calendar ids: "pickupkeys" does not match PickupKeys. The list
    // is searched in order, without an index.
    return FindRecord(Achievements, [&](const auto& achievement) { return achievement.Type == achievementType; });
}

VORN_REFLECT(AchievementDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Achievements, SerializedAs("achievementData"), RequiredAttribute());
}

} // namespace VORN::Tarnox
