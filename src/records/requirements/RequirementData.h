#pragma once

#include "core/Ref.h"
#include "json/JsonValue.h"

#include <typeinfo>

namespace VORN::Tarnox {

/// In a comparison the current value stands on the left. `Greater` includes equality: game data relies on it.
enum class RequirementOperation { Equal, NonEqual, Greater, Lower, GreaterEqual, LowerEqual, Not, And, Or };

/// The numbers are those of stored game data.
enum class RequirementType {
    None = -1,
    IsPayee = 0,
    IsNonPayee = 1,
    InPeriodOfGrace = 2,
    AccountCreationTime = 3,
    ATTPermission = 4,
    PlatformIOS = 5,
    PlatformAndroid = 6,
    DefaultInterstitialRules = 7,
    Region = 8,
    Coppa = 9,
    NonCoppa = 10,
    RandomChance = 11,
    City = 12,
    HasNotTravelled = 13,
    IsProductOwned = 14,
    NoPromotionsInGroup = 15,
    HasInternet = 16,
    HasSocialProviders = 17,
    FacebookAllowed = 18,
    NoFacebookConnection = 19,
    SocialRewardsAllowed = 20,
    RunCounts = 21,
    HasDeferredPayments = 22,
    ShouldAskForRating = 23,
    Unused = 24,
    AppDeprecated = 25,
    HasExpiredCurrency = 26,
    SeasonStarted = 27,
    NoSocialConnection = 28,
    HasAnyMail = 29,
    HoursFromSeasonEnd = 30,
    HasTopRunRewards = 31,
    HoursFromTopRunEnd = 32,
    HasUnclaimedChallenge = 33,
    ShouldShowChallengeOnBoarding = 34,
    HasUnlockedHuntTierOlderThan = 35,
    HasNeverSeenTooltipId = 36,
    HasCurrency = 37,
    UsesDefaultMusic = 38,
    NoDailyGift = 39,
    NoFacebookGift = 40,
    BaseMultiplier = 41,
    SelectedHoverboard = 42,
    SelectedCharacter = 43,
    IsAppInstalled = 44,
    HoursSinceChallengeStartPopup = 45,
    HasActiveSeasonHunt = 46,
    ModifierNotActive = 47,
    PreviousGameVersion = 48,
    HoursSinceSeasonStartPopup = 49,
    NumSessions = 50,
    UnclaimedCalendarRewardStreak = 51,
    UnclaimedCalendarMegaReward = 52,
    IsInTimeSlot = 53,
    AnyUnclaimedCalendarReward = 54,
    HoursSinceLastIAP = 55,
    LastIAPTier = 56,
    CumulativeIAPSpent = 57,
    TotalIAPPurchased = 58,
    DaysPlayed = 59,
    DaysSinceLastPlayed = 60,
    IsRegionTier = 61,
    UnclaimedMissionSet = 62,
    HasReadMailId = 63,
    ViewCountSession = 64,
    PlatformAndroidOrIOS = 65,
    PlatformAmazon = 66,
    PlatformGoogle = 67,
    Platform = 68,
};

/// A condition as game data states it.
struct RequirementData {
    /// Required; the condition. One that no condition implements holds always; an unknown name reads as IsPayee.
    RequirementType Type = RequirementType::IsPayee;
    /// How the current value compares with Value; Greater means at least. Not, And and Or make it false.
    RequirementOperation Operation = RequirementOperation::Equal;
    /// Its meaning and form depend on `Type`: a number, a comma-separated list or an id; one that does not parse fails.
    std::string Value;
    /// More settings for the few conditions that read them, such as the selected-item ones; absent for none.
    Shared<JsonDict> Meta;
};

} // namespace VORN::Tarnox
