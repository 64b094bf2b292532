// The game's conditions on ads: those that game data names, and the capping rules of the ad configuration.

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/signals/EventVariable.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/SessionManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/profile/IdentityModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/run/RunConfigurationData.h"
#include "records/time/AppTime.h"
#include "services/ads/library/AdConfiguration.h"
#include "services/ads/library/ClientCappingConditional.h"

namespace VORN::Tarnox {
namespace {

// Needs a loaded profile, since Current is dereferenced unchecked by every condition that calls
// this.
const ProfileModel& Profile() {
    return *AppManagers::Profiles().Current;
}

/// No interstitials for those who have paid, nor for the newly arrived.
struct RequirementDefaultInterstitialRules final : AbstractRequirementInstance {
    bool Validate() override {
        // The age comes from the client's clock. An account exactly as old as the grace period
        // already passes, and a clock set to before the creation date gives a negative age.
        const TimeSpan age = AppCore::Time().ClientTime() - Profile().Identity->CreationDate;
        return !Profile().IsPayee() &&
               age.TotalMinutes() >= GameDataManager::Instance().General()->InterstitialGracePeriodInMinutes;
    }
};
VORN_REQUIREMENT(DefaultInterstitialRules, RequirementDefaultInterstitialRules);

/// Its value is "view id, number". The number stands on the left of the operator.
class RequirementViewCountSession final : public RequirementStringArrayInstance {
public:
    // The base class is built first, so `_target` is already filled when the number is taken from
    // its second entry. A missing or unreadable number is logged and leaves `_count` empty.
    RequirementViewCountSession(const std::string& rawValue, RequirementOperation operation)
        : RequirementArrayInstance(rawValue, operation),
          _count(_target.size() < 2 ? std::nullopt : TryParseInt(_target[1])) {
        if (!_count)
            AppLegacyLoggers::Instance().Ads.ErrorFormat("ViewCountSession needs a view and a number: {0}", rawValue);
    }

    // With the number 3 and a greater-than operation this asks whether 3 > views, so it holds
    // until the view has been seen three times. An empty `_count` fails whatever the operation,
    // and is tested first so that `_target[0]` is read only when the entry exists.
    bool Validate() override {
        return _count && RequirementsHelper::Compare(
                             *_count, AppManagers::Session().ViewWatcher.GetViewSeen(_target[0]), _operation);
    }

private:
    std::optional<int> _count;
};
VORN_REQUIREMENT(ViewCountSession, RequirementViewCountSession);

} // namespace

// True means capped, so it is the payers whom this condition keeps from the ad.
class IsPayingUserConditional : public Ads::ClientCappingConditional {
    bool IsPlacementCapped() override { return Profile().IsPayee(); }
};

/// Limits the revives by ad in one run.
class ReviveWithAdsConditional : public Ads::ClientCappingConditional {
    VORN_REFLECTED;

    // With a cap of 2, the counts 0 and 1 still allow a revive and 2 does not.
    bool IsPlacementCapped() override {
        return _reviveWithAdsCount->Value() >=
               GameDataManager::Instance().RunConfiguration()->ReviveCosts->ReviveWithAdsPerRunCap;
    }

    // Not set by the class itself but listed by name in the reflection block below. It must refer
    // to a variable before the first check.
    Ref<IntVariable> _reviveWithAdsCount;
};

/// Limits the day's videos in Germany.
class RegionalComplianceConditional : public Ads::ClientCappingConditional {
    static constexpr int DailyCapGermany = 8;

    bool IsPlacementCapped() override {
        if (Profile().DataConsent->Region != "de")
            return false;
        // The stored count may belong to an earlier day, so the daily reset has to run before it
        // is read. On the same day the call changes nothing.
        AdPlacementsManager::ResetAdPlacementsCap();
        // A count of 7 still lets one more video through; at 8 the placement is capped.
        return Profile().AdPlacement->TotalDailyCount >= DailyCapGermany;
    }
};

VORN_REFLECT(IsPayingUserConditional, Ads::ClientCappingConditional) {}
VORN_REFLECT(ReviveWithAdsConditional, Ads::ClientCappingConditional) {
    FIELD(_reviveWithAdsCount);
}
VORN_REFLECT(RegionalComplianceConditional, Ads::ClientCappingConditional) {}

} // namespace VORN::Tarnox
