#include "records/requirements/RequirementsCollection.h"

#include "core/Lists.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

bool RequirementsCollection::Validate() const {
    if (!RequirementsInstances)
        return true;
    const auto holds = [](const auto& instance) { return instance->Validate(); };
    if (Operator == RequirementOperation::And)
        return std::ranges::all_of(*RequirementsInstances, holds);
    return Operator == RequirementOperation::Or && std::ranges::any_of(*RequirementsInstances, holds);
}

Shared<RequirementData> RequirementsCollection::GetByType(RequirementType type) const {
    return FindFirst(Data, [&](const RequirementData& data) { return data.Type == type; });
}

Shared<AbstractRequirementInstance> RequirementsCollection::Find(const std::type_info& type) const {
    if (!RequirementsInstances)
        return nullptr;
    return FindFirst(*RequirementsInstances, [&](const auto& instance) { return instance.GetCachedType() == type; });
}

VORN_ENUM(RequirementOperation, Equal, NonEqual, Greater, Lower, GreaterEqual, LowerEqual, Not, And, Or);
VORN_ENUM(RequirementType, None, IsPayee, IsNonPayee, InPeriodOfGrace, AccountCreationTime, ATTPermission, PlatformIOS,
          PlatformAndroid, DefaultInterstitialRules, Region, Coppa, NonCoppa, RandomChance, City, HasNotTravelled,
          IsProductOwned, NoPromotionsInGroup, HasInternet, HasSocialProviders, FacebookAllowed, NoFacebookConnection,
          SocialRewardsAllowed, RunCounts, HasDeferredPayments, ShouldAskForRating, Unused, AppDeprecated,
          HasExpiredCurrency, SeasonStarted, NoSocialConnection, HasAnyMail, HoursFromSeasonEnd, HasTopRunRewards,
          HoursFromTopRunEnd, HasUnclaimedChallenge, ShouldShowChallengeOnBoarding, HasUnlockedHuntTierOlderThan,
          HasNeverSeenTooltipId, HasCurrency, UsesDefaultMusic, NoDailyGift, NoFacebookGift, BaseMultiplier,
          SelectedHoverboard, SelectedCharacter, IsAppInstalled, HoursSinceChallengeStartPopup, HasActiveSeasonHunt,
          ModifierNotActive, PreviousGameVersion, HoursSinceSeasonStartPopup, NumSessions,
          UnclaimedCalendarRewardStreak, UnclaimedCalendarMegaReward, IsInTimeSlot, AnyUnclaimedCalendarReward,
          HoursSinceLastIAP, LastIAPTier, CumulativeIAPSpent, TotalIAPPurchased, DaysPlayed, DaysSinceLastPlayed,
          IsRegionTier, UnclaimedMissionSet, HasReadMailId, ViewCountSession, PlatformAndroidOrIOS, PlatformAmazon,
          PlatformGoogle, Platform);

VORN_REFLECT(RequirementData) {
    FIELD(Type, SerializedAs("type"), EnumAsString(), RequiredAttribute());
    FIELD(Operation, SerializedAs("operator"), EnumAsString());
    FIELD(Value, SerializedAs("value"), IgnoreIfDefault());
    FIELD(Meta, SerializedAs("meta"), IgnoreIfDefault());
}

VORN_REFLECT(RequirementsCollection) {
    FIELD(Data, SerializedAs("data"), IgnoreIfDefault());
    FIELD(Operator, SerializedAs("operator"), EnumAsString(), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
