#include "records/events/CalendarData.h"

#include "core/Text.h"
#include "foundation/collections/FindRecord.h"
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
    return DateTimeExtensions::ToGameDataLocal(StartTime);
}

Shared<CalendarData> CalendarDataCollection::GetById(std::string_view calendarId) const {
    return FindRecord(Calendars, [&](const auto& calendar) { return EqualsIgnoreCase(calendar.ID, calendarId); });
}

VORN_ENUM(CalendarType, Static, Rolling);
VORN_ENUM(CalendarClaimBehaviour, FreeClaim, StreakClaim);

VORN_REFLECT(CalendarRewardDayData) {
    FIELD(Day, SerializedAs("day"));
    FIELD(Rewards, SerializedAs("rewards"));
    FIELD(IsSpecial, SerializedAs("isSpecial"));
}

VORN_REFLECT(MegaReward) {
    FIELD(TotalClaimsToUnlock, SerializedAs("totalClaimsToUnlock"), MinimumValueAttribute(1));
    FIELD(ExpirationUnlock, SerializedAs("expirationUnlock"));
    FIELD(MainRewardPool, SerializedAs("mainRewardPool"), ArrayMinItemsAttribute(1));
    FIELD(FallbackReward, SerializedAs("fallbackReward"), RequiredAttribute());
}

VORN_REFLECT(CalendarUI) {
    FIELD(AccesPointIcon, SerializedAs("accesPointIcon"));
    FIELD(HeaderImage, SerializedAs("headerImage"));
    FIELD(HeaderTitleKey, SerializedAs("headerTitleKey"));
    FIELD(SubtitleKey, SerializedAs("subtitleKey"));
    FIELD(MegaRewardKey, SerializedAs("megaRewardKey"));
    FIELD(DailyGiftTitleKey, SerializedAs("dailyGiftTitleKey"));
    FIELD(ColorSchemaId, SerializedAs("colorSchema"));
}

VORN_REFLECT(CalendarData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(Enabled, SerializedAs("enabled"), IgnoreIfDefault());
    FIELD(StartTime, SerializedAs("startTime"), RequiredAttribute());
    FIELD(DurationDays, SerializedAs("durationDays"), RequiredAttribute(), MinimumValueAttribute(1));
    FIELD(SunsetPeriodInSeconds, SerializedAs("sunsetPeriodInSeconds"), IgnoreIfDefault());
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
    FIELD(PastRewardClaimCost, SerializedAs("pastRewardClaimCost"), RequiredAttribute());
    FIELD(PastRewardAdsCost, SerializedAs("pastRewardAdsCost"), RequiredAttribute());
}

VORN_REFLECT(CalendarDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Calendars, SerializedAs("calendars"));
}

} // namespace VORN::Tarnox
