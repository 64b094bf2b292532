/*
 * Gives the operators and condition types their names and sets out how one condition is stored as
 * JSON. `Value` stays plain text at this stage, because its form depends on `Type`; the
 * requirement instances parse it later.
 */
#include "records/requirements/RequirementData.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(RequirementOperation, Equal, NonEqual, Greater, Lower, GreaterEqual, LowerEqual, Not, And, Or);
// The names are listed apart from the enum in the header, so the two must be changed together.
// Renaming an entry also changes the word that game data has to use.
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

// The record {"type": "NumSessions", "operator": "Lower", "value": "5"} gives that type and
// operator, the text "5" and no `Meta`. Only the type is marked as required.
VORN_REFLECT(RequirementData) {
    FIELD(Type, SerializedAs("type"), EnumAsString(), RequiredAttribute());
    FIELD(Operation, SerializedAs("operator"), EnumAsString());
    // `Value` and `Meta` are left out while they hold their defaults, an empty text and a null
    // dictionary. The operator has no such mark, so even `Equal` is written.
    FIELD(Value, SerializedAs("value"), IgnoreIfDefault());
    FIELD(Meta, SerializedAs("meta"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
