// The conditions on the player, their profile and their device.

#include "content/device/AppNetwork.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "core/Text.h"
#include "foundation/random/VornRandom.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/app/RateAppModel.h"
#include "records/challenges/RequirementSelectedCharacter.h"
#include "records/challenges/RequirementSelectedHoverboard.h"
#include "records/challenges/RequirementSelectedItem.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/UnsubmittedScore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/WalletModel.h"
#include "records/menus/PopupSeenInfo.h"
#include "records/menus/UISeenModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/requirements/RequirementArrayInstance.h"
#include "records/requirements/RequirementTextInstance.h"
#include "records/requirements/RequirementWithOperatorInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

// Looks up the current profile on each call, so conditions follow a change of profile. A current
// profile must exist before a condition that uses this is validated.
const ProfileModel& Profile() {
    return *AppManagers::Profiles().Current;
}

// Measures by the client clock. A default DateTime would give an enormous span, which is why
// conditions on dates that may be unset test for that first.
TimeSpan Since(DateTime time) {
    return AppCore::Time().ClientTime() - time;
}

// The limit is inclusive: with a setting of 30, an account aged 29 minutes gives false and one
// aged exactly 30 gives true.
bool IsPastGracePeriod() {
    return Since(Profile().Identity->CreationDate).TotalMinutes() >=
           GameDataManager::Instance().General()->InterstitialGracePeriodInMinutes;
}

struct RequirementIsPayee final : AbstractRequirementInstance {
    bool Validate() override { return Profile().IsPayee(); }
};
VORN_REQUIREMENT(IsPayee, RequirementIsPayee);

// The exact opposite of IsPayee, so one of the two holds for a given profile.
struct RequirementIsNonPayee final : AbstractRequirementInstance {
    bool Validate() override { return !Profile().IsPayee(); }
};
VORN_REQUIREMENT(IsNonPayee, RequirementIsNonPayee);

/// Holds once the grace period is over, as game data expects.
struct RequirementInGracePeriod final : AbstractRequirementInstance {
    bool Validate() override { return IsPastGracePeriod(); }
};
VORN_REQUIREMENT(InPeriodOfGrace, RequirementInGracePeriod);

// Compares the account's age in total hours, so an account that is a day and a half old counts as
// 36.
struct RequirementAccountCreationTime final : RequirementWithOperatorDoubleInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override { return Compare(Since(Profile().Identity->CreationDate).TotalHours()); }
};
VORN_REQUIREMENT(AccountCreationTime, RequirementAccountCreationTime);

// This and the next four conditions are constants that describe an Android game from the Google
// store. PlatformIOS and PlatformAmazon therefore never hold, and the other three always do.
struct RequirementIOS final : AbstractRequirementInstance {
    bool Validate() override { return false; }
};
VORN_REQUIREMENT(PlatformIOS, RequirementIOS);

struct RequirementAndroid final : AbstractRequirementInstance {
    bool Validate() override { return true; }
};
VORN_REQUIREMENT(PlatformAndroid, RequirementAndroid);

struct RequirementAndroidOrIOS final : AbstractRequirementInstance {
    bool Validate() override { return true; }
};
VORN_REQUIREMENT(PlatformAndroidOrIOS, RequirementAndroidOrIOS);

struct RequirementAmazon final : AbstractRequirementInstance {
    bool Validate() override { return false; }
};
VORN_REQUIREMENT(PlatformAmazon, RequirementAmazon);

struct RequirementGoogle final : AbstractRequirementInstance {
    bool Validate() override { return true; }
};
VORN_REQUIREMENT(PlatformGoogle, RequirementGoogle);

// Compares the platform text at runtime, unlike the constants above. Changing AppCore::Platform
// does not change their answers.
struct RequirementPlatform final : RequirementWithOperatorStringInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override { return Compare(AppCore::Platform); }
};
VORN_REQUIREMENT(Platform, RequirementPlatform);

// The region comes from the profile's data consent record, and the inherited Compare tests it
// against the list of strings in the data.
struct RequirementRegion final : RequirementStringArrayInstance {
    using RequirementArrayInstance::RequirementArrayInstance;
    bool Validate() override { return Compare(Profile().DataConsent->Region); }
};
VORN_REQUIREMENT(Region, RequirementRegion);

struct RequirementIsRegionTier final : RequirementWithOperatorIntInstance {
    // Passes Equal to the base itself instead of taking an operation from its caller. With Equal,
    // `2` holds for a region in tier 2 and fails for one in tier 1.
    explicit RequirementIsRegionTier(const std::string& rawValue)
        : RequirementWithOperatorInstance(rawValue, RequirementOperation::Equal) {}
    bool Validate() override {
        // The tier is looked up on each check, so a change of region or of game data counts at
        // once.
        return Compare(GameDataManager::Instance().General()->GetRegionTier(Profile().DataConsent->Region));
    }
};
VORN_REQUIREMENT(IsRegionTier, RequirementIsRegionTier);

/// Draws anew each time that it is asked.
struct RequirementRandomChance final : RequirementWithOperatorDoubleInstance {
    // Passes Lower so that the value reads as a chance: with 0.25, a draw of 0.1 holds and a draw
    // of 0.6 fails.
    explicit RequirementRandomChance(const std::string& rawValue)
        : RequirementWithOperatorInstance(rawValue, RequirementOperation::Lower) {}
    // The generator belongs to RequirementsFactory, so a check also moves on the sequence for
    // others that draw from it. Keep the result if one decision needs the same answer twice.
    bool Validate() override { return Compare(RequirementsFactory::Random().Value()); }
};
VORN_REQUIREMENT(RandomChance, RequirementRandomChance);

// Used as a template argument below, so its signature must fit SelectedItemSource. It returns a
// copy, which stays valid when the selection changes.
std::string SelectedCharacter() {
    return Profile().Characters->SelectedCharacter.Character;
}

std::string SelectedBoard() {
    return Profile().Boards->SelectedBoard;
}

/// Challenge data reads these conditions as records; here they learn where the current selection is.
template <class T, SelectedItemSource Selected>
Shared<AbstractRequirementInstance> BuildSelectedItem(const RequirementData& data) {
    // Hands over the function itself, not its present result, so the instance can ask for the
    // selection at the time of a check. The operation and meta data go along because these records
    // need more than the raw text.
    return New<T>(data.Value, data.Operation, data.Meta, Selected);
}
// Initialising this constant performs the registration during static initialisation. Nothing here
// reads the value, hence `maybe_unused`, but removing it would remove the registration too.
[[maybe_unused]] const bool requirementIsRegisteredSelectedCharacter = RequirementsFactory::Register(
    RequirementType::SelectedCharacter, BuildSelectedItem<RequirementSelectedCharacter, SelectedCharacter>);
[[maybe_unused]] const bool requirementIsRegisteredSelectedHoverboard = RequirementsFactory::Register(
    RequirementType::SelectedHoverboard, BuildSelectedItem<RequirementSelectedHoverboard, SelectedBoard>);

// Asks the network on each check, so the same instance can give different answers over time.
struct RequirementHasInternet final : AbstractRequirementInstance {
    bool Validate() override { return AppCore::Network().IsAvailable(); }
};
VORN_REQUIREMENT(HasInternet, RequirementHasInternet);

struct RequirementSocialRewardsAllowed final : AbstractRequirementInstance {
    bool Validate() override { return Profile().AllowsSocialRewards(); }
};
VORN_REQUIREMENT(SocialRewardsAllowed, RequirementSocialRewardsAllowed);

// This and the next two give a counter from the profile's stats to the inherited Compare, which
// tests it against a list of integers, not against one number with an operator.
struct RequirementRunCounts final : RequirementIntArrayInstance {
    using RequirementArrayInstance::RequirementArrayInstance;
    bool Validate() override { return Compare(Profile().Stats->TotalRuns); }
};
VORN_REQUIREMENT(RunCounts, RequirementRunCounts);

struct RequirementNumSessions final : RequirementIntArrayInstance {
    using RequirementArrayInstance::RequirementArrayInstance;
    bool Validate() override { return Compare(Profile().Stats->NumSessions); }
};
VORN_REQUIREMENT(NumSessions, RequirementNumSessions);

struct RequirementDaysPlayed final : RequirementIntArrayInstance {
    using RequirementArrayInstance::RequirementArrayInstance;
    bool Validate() override { return Compare(Profile().Stats->DaysPlayed); }
};
VORN_REQUIREMENT(DaysPlayed, RequirementDaysPlayed);

struct RequirementDaysSinceLastPlayed final : RequirementWithOperatorDoubleInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override {
        // An unset date means that there is no earlier day of play, and the condition then fails
        // for every operator. Without this test, a new player would seem to have been away for
        // ages and would pass a check such as at least 7 days.
        const DateTime played = Profile().Stats->PrevDateLastPlayed;
        return played != DateTime() && Compare(Since(played).TotalDays());
    }
};
VORN_REQUIREMENT(DaysSinceLastPlayed, RequirementDaysSinceLastPlayed);

struct RequirementHoursSinceLastIAP final : RequirementWithOperatorDoubleInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override {
        // A player without a recorded purchase fails here whatever the operator, even for "less
        // than 24 hours". Test TotalIAPPurchased to find players who have bought nothing.
        const DateTime bought = Profile().Stats->LastIAPDate;
        return bought != DateTime() && Compare(Since(bought).TotalHours());
    }
};
VORN_REQUIREMENT(HoursSinceLastIAP, RequirementHoursSinceLastIAP);

// Compares the stored tier as it is. Unlike HoursSinceLastIAP, it has no separate test for a
// player without purchases.
struct RequirementLastIAPTier final : RequirementWithOperatorIntInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override { return Compare(Profile().Stats->LastIAPTier); }
};
VORN_REQUIREMENT(LastIAPTier, RequirementLastIAPTier);

// Goes by the amount spent, whereas TotalIAPPurchased goes by the number of purchases.
struct RequirementCumulativeIAPSpent final : RequirementWithOperatorIntInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override { return Compare(Profile().Stats->TotalIAPCurrencySpent); }
};
VORN_REQUIREMENT(CumulativeIAPSpent, RequirementCumulativeIAPSpent);

struct RequirementTotalIAPPurchased final : RequirementWithOperatorIntInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override { return Compare(Profile().Stats->TotalIAPs); }
};
VORN_REQUIREMENT(TotalIAPPurchased, RequirementTotalIAPPurchased);

// The decision lies with the RateApp model; this condition supplies the run total, which the model
// doesn't get from its own state.
struct RequirementShouldAskForRating final : AbstractRequirementInstance {
    bool Validate() override { return Profile().RateApp->ShouldAskForRating(Profile().Stats->TotalRuns); }
};
VORN_REQUIREMENT(ShouldAskForRating, RequirementShouldAskForRating);

struct RequirementAppDeprecated final : AbstractRequirementInstance {
    bool Validate() override {
        const auto& manifest = VantorHelperAsync::Instance().Manifest;
        // Without a manifest the answer is no, so an app still waiting for one is not treated as
        // deprecated. The pointer test must come first because it guards the access.
        return manifest && manifest->Lifecycle == Vantor::ManifestLifecycle::deprecated;
    }
};
VORN_REQUIREMENT(AppDeprecated, RequirementAppDeprecated);

struct RequirementHasExpiredCurrency final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    bool Validate() override {
        const CurrencyType type = Currency::ToCurrency(_rawValue);
        // A text that maps to no currency fails before the wallet is asked. The player must also
        // have the currency, so an expiry alone is not enough.
        return type != CurrencyType::None && Profile().Wallet->HasCurrency(type) && Profile().Wallet->HasExpired(type);
    }
};
VORN_REQUIREMENT(HasExpiredCurrency, RequirementHasExpiredCurrency);

/// "Coins:500", or the name alone for an amount of 0.
struct RequirementHasCurrency final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    bool Validate() override {
        // For `Coins:500` this is 5, which gives `Coins` and `500`. Without a colon it is npos,
        // and `substr(0, npos)` takes the whole text as the name.
        const size_t colon = _rawValue.find(':');
        const CurrencyType type = Currency::ToCurrency(_rawValue.substr(0, colon));
        const std::optional<int> amount =
            RequirementWithOperatorIntInstance::Convert(colon == std::string::npos ? "" : _rawValue.substr(colon + 1));
        // An amount that can't be converted leaves the optional empty and fails the condition; it
        // does not count as 0.
        return type != CurrencyType::None && amount && Profile().Wallet->CanAfford(type, *amount);
    }
};
VORN_REQUIREMENT(HasCurrency, RequirementHasCurrency);

struct RequirementModifierNotActive final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    bool Validate() override { return !Profile().Upgrades->HasModifierFor(_rawValue); }
};
VORN_REQUIREMENT(ModifierNotActive, RequirementModifierNotActive);

struct RequirementUsesDefaultMusic final : AbstractRequirementInstance {
    // The default music has no id to compare with: a SelectedMusic that tests false stands for it.
    bool Validate() override { return !Profile().Settings->SelectedMusic; }
};
VORN_REQUIREMENT(UsesDefaultMusic, RequirementUsesDefaultMusic);

struct RequirementHasNeverSeenTooltipId final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    // Presence of the id is enough; when the tooltip was seen plays no part.
    bool Validate() override { return !Profile().UISeen->LastSeenTooltipIds.contains(_rawValue); }
};
VORN_REQUIREMENT(HasNeverSeenTooltipId, RequirementHasNeverSeenTooltipId);

struct RequirementHasReadMailId final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    // A mail without an entry gets the default value and so counts as unread. Unlike with
    // tooltips, the stored value decides, not mere presence.
    bool Validate() override { return Profile().UISeen->LocalMailsSeen.ValueOr(_rawValue); }
};
VORN_REQUIREMENT(HasReadMailId, RequirementHasReadMailId);

struct RequirementHasTopRunRewards final : AbstractRequirementInstance {
    bool Validate() override {
        // Both parts are needed: a reward flag with an unsubmitted score of 0 does not hold.
        return Profile().TopRun->HasUnclaimedReward && Profile().TopRun->UnsubmittedScore.Score > 0;
    }
};
VORN_REQUIREMENT(HasTopRunRewards, RequirementHasTopRunRewards);

struct RequirementHoursSinceSeasonStartPopup final : RequirementWithOperatorDoubleInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    bool Validate() override {
        const auto seen = Profile().UISeen->PopupSeenInfo.ValueOr(PopupType::SeasonStarted);
        // If the popup was never recorded as seen, the condition fails for every operator, and the
        // test also guards the access to LastSeenTime.
        return seen && Compare(Since(seen->LastSeenTime).TotalHours());
    }
};
VORN_REQUIREMENT(HoursSinceSeasonStartPopup, RequirementHoursSinceSeasonStartPopup);

struct RequirementPreviousGameVersion final : RequirementWithOperatorIntInstance {
    // Converts the version before the base sees it, because a text such as `3.10.2` is not a
    // single integer. An empty result is passed on to the base as it is.
    RequirementPreviousGameVersion(const std::string& rawValue, RequirementOperation operation)
        : RequirementWithOperatorInstance(operation, VersionToInt(rawValue)) {}

    /// 3.10.2 is 3,010,002; a text without three pieces is 0.
    static std::optional<int> VersionToInt(const std::string& patchString) {
        const auto pieces = Split(patchString, '.');
        // `3.10` therefore becomes 0 and sorts below ordinary versions, whereas a piece that is
        // not a number gives no version at all.
        if (pieces.size() != 3)
            return 0;
        // Sums in 64 bits so that large pieces can't overflow before the range check at the end.
        int64_t version = 0;
        for (const auto& piece : pieces) {
            const std::optional<int> number = Convert(std::string(piece));
            if (!number)
                return std::nullopt;
            // For 3.10.2 the steps are 3, 3010 and 3010002. The order of versions holds only while
            // the second and third pieces stay below 1000: 1.1000.0 would equal 2.0.0, both being
            // 2000000.
            version = version * 1000 + *number;
        }
        // A version of 3000.0.0 would be 3000000000, too large for an int, so it gives an empty
        // result instead of a wrapped number.
        return std::in_range<int>(version) ? std::optional(static_cast<int>(version)) : std::nullopt;
    }

    bool Validate() override {
        const IdentityModel& identity = *Profile().Identity;
        const auto version =
            VersionToInt(identity.PreviousGameVersion.empty() ? identity.GameVersion : identity.PreviousGameVersion);
        return version && Compare(*version);
    }
};
VORN_REQUIREMENT(PreviousGameVersion, RequirementPreviousGameVersion);

} // namespace
} // namespace VORN::Tarnox
