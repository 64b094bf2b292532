/*
 * Binds the missions section to JSON and finds the icon of a mission target. The section is marked
 * for validation, with required set lists and skip prices that may not go below 0. Icon lookup
 * works on the loaded list alone.
 */
#include "records/events/MissionsData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

std::string MissionsData::GetIconId(MissionTarget target) const {
    // A linear search, so the order of the list decides between duplicates. GetFallbackIcon comes
    // through here too, with None as the target, and is itself empty when None has no mapping.
    const auto mapping = std::ranges::find(Icons, target, &TargetIconMapping::Target);
    return mapping == Icons.end() ? std::string() : mapping->Icon;
}
VORN_FLAGS(MissionCondition, None, Exactly, SingleRun, OnLeftLane, OnMiddleLane, OnRightLane, WithJetpack, WithMagnet,
           WithPogoStick, WithSneakers, WithScoreBooster, WithoutCoins, WithoutJumps, WithoutRolls, WithoutPowerups,
           WithoutScoreBooster, WhileInAir);

VORN_REFLECT(MissionsData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(StorySets, SerializedAs("story"), RequiredAttribute());
    FIELD(RepeatableSets, SerializedAs("repeatable"), RequiredAttribute());
    FIELD(SkipPriceMin, SerializedAs("skipPriceMin"), MinimumValueAttribute(0));
    FIELD(SkipPriceMax, SerializedAs("skipPriceMax"), MinimumValueAttribute(0));
    FIELD(SkipInflation, SerializedAs("skipInflation"), MinimumValueAttribute(0));
    FIELD(Icons, SerializedAs("targetIconMapping"));
    FIELD(CompletedMissionsAdsHoursInterval, SerializedAs("completedMissionsAdsHoursInterval"));
}

} // namespace VORN::Tarnox
