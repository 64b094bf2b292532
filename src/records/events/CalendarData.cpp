/*
 * Sets out how a calendar is read from game data: its keys, which of them must be present, and
 * which enums are given by name. It also converts the start to local time. CalendarInstanceData
 * holds the player's own copy of several of these values.
 */
#include "records/events/CalendarData.h"

#include "foundation/utilities/DateTimeUtils.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/RequiredIfAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

DateTime CalendarData::LocalStartTime() const {
    // Converted anew on each call while StartTime stays as it was read, so code that needs the
    // local start must ask here.
    return DateTimeExtensions::ToGameDataLocal(StartTime);
}

// EnumAsString below works with these names, so renaming an enumerator also changes the text that
// the JSON must use.
VORN_ENUM(CalendarType, Static, Rolling);
VORN_ENUM(CalendarClaimBehaviour, FreeClaim, StreakClaim);

VORN_REFLECT(CalendarData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(Enabled, SerializedAs("enabled"), IgnoreIfDefault());
    FIELD(StartTime, SerializedAs("startTime"), RequiredAttribute());
    // A calendar lasts at least one day; 0 fails the minimum.
    FIELD(DurationDays, SerializedAs("durationDays"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(SunsetPeriodInSeconds, SerializedAs("sunsetPeriodInSeconds"), IgnoreIfDefault());
    // The condition refers to the member as "Type", not to its JSON key "type", so the string must
    // follow a rename of the member.
    FIELD(CutoffDate, SerializedAs("cutoffDate"), RequiredIfAttribute("Type", CalendarType::Rolling));
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(ClaimBehaviour, SerializedAs("claimBehaviour"), EnumAsString());
    FIELD(AdsClaimCap, SerializedAs("adsClaimCap"));
    FIELD(ShowRealDate, SerializedAs("showRealDate"));
    FIELD(VisibilityRequirement, SerializedAs("visibilityRequirement"));
    FIELD(LootTableId, SerializedAs("lootTableId"));
    FIELD(RewardDays, SerializedAs("rewardDays"));
    FIELD(MegaReward, SerializedAs("megaReward"));
    FIELD(UIData, SerializedAs("ui"));
    // Both prices are required without a condition, even when AdsClaimCap is 0 or less and ads pay
    // for nothing.
    FIELD(PastRewardClaimCost, SerializedAs("pastRewardClaimCost"), RequiredAttribute());
    FIELD(PastRewardAdsCost, SerializedAs("pastRewardAdsCost"), RequiredAttribute());
}

} // namespace VORN::Tarnox
