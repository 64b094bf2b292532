// The conditions that game data sets on challenges, and the rule of the challenge-started popup.

#include "meta/challenges/ChallengeConditions.h"

#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TopRunManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunGroup.h"
#include "records/requirements/RequirementTextInstance.h"
#include "records/requirements/RequirementWithOperatorInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

/// Some challenge has ended with rewards still to claim.
struct RequirementHasUnclaimedChallenge final : AbstractRequirementInstance {
    bool Validate() override {
        const ChallengeManager& challenges = AppManagers::Challenges();
        return std::ranges::any_of(challenges.GetAllChallenges(), [&](const ChallengeManager::Instance& instance) {
            return challenges.NeedsToClaimPreviousChallenge(instance);
        });
    }
};
VORN_REQUIREMENT(HasUnclaimedChallenge, RequirementHasUnclaimedChallenge);

/// Its value is a challenge id: that challenge is on, open to the player and not yet seen.
class RequirementHasNewChallengeType final : public RequirementTextInstance {
public:
    using RequirementTextInstance::RequirementTextInstance;

    bool Validate() override {
        const ChallengeManager& challenges = AppManagers::Challenges();
        const ChallengeManager::Instance instance = challenges.GetChallenge(_rawValue);
        return instance && challenges.DoesPlayerQualify(*instance) && !instance->MarkAsSeen;
    }
};
VORN_REQUIREMENT(ShouldShowChallengeOnBoarding, RequirementHasNewChallengeType);

/// Whether a challenge is due for its popup. The hours between popups are the game data's, whatever the number here.
class RequirementHoursSinceChallengeStartPopup final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() override { return AppManagers::Challenges().GetNextChallengeToShow() != nullptr; }
};
VORN_REQUIREMENT(HoursSinceChallengeStartPopup, RequirementHoursSinceChallengeStartPopup);

/// The hours from now to the end of the tournament's week, negative once it is over; false without a group.
class RequirementHoursFromTopRunEnd final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() override {
        const Shared<TopRunGroup>& group = AppManagers::TopRun().ActiveTopRun;
        return group &&
               Compare((group->end.ToUniversalTime() - AppCore::Time().ClientTime().ToUniversalTime()).TotalHours());
    }
};
VORN_REQUIREMENT(HoursFromTopRunEnd, RequirementHoursFromTopRunEnd);

} // namespace

bool CustomPopupRequirementChallenges::Validate(PopupPlacement /*popupPlacement*/) {
    return std::ranges::any_of(AppManagers::Challenges().GetActiveMainChallenges(),
                               [](const ChallengeManager::Instance& instance) {
                                   return !ChallengeManager::ShouldSkipPopupForChallenge(*instance);
                               });
}

} // namespace VORN::Tarnox
