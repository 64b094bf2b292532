// The conditions that game data sets on the season: popups, tooltips and other content aimed at it.

#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/requirements/RequirementWithOperatorInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

const SeasonHunt* CurrentHunt() {
    return AppManagers::SeasonHunt().CurrentSeasonHunt.get();
}

DateTime Now() {
    return AppCore::Time().ClientTime();
}

/// A season is running and not over.
struct RequirementHasActiveSeasonHunt final : AbstractRequirementInstance {
    bool Validate() override {
        const SeasonHunt* hunt = CurrentHunt();
        return hunt && hunt->Data && !hunt->Expired();
    }
};
VORN_REQUIREMENT(HasActiveSeasonHunt, RequirementHasActiveSeasonHunt);

/// A season exists and its featured city has not yet been welcomed.
struct RequirementSeasonStarted final : AbstractRequirementInstance {
    bool Validate() override { return CurrentHunt() && AppManagers::Cities().ShouldShowNewFeaturedCityPopup(); }
};
VORN_REQUIREMENT(SeasonStarted, RequirementSeasonStarted);

/// The hours, with their fraction, from now to the end of the season's slot; false without a season.
class RequirementHoursFromSeasonEnd final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() override {
        const SeasonHunt* hunt = CurrentHunt();
        return hunt && Compare((hunt->TimeSlot.EndTime - Now()).TotalHours());
    }
};
VORN_REQUIREMENT(HoursFromSeasonEnd, RequirementHoursFromSeasonEnd);

/// The hours that the oldest unclaimed unlocked tier has waited; false while none waits.
class RequirementHasUnlockedHuntTierOlderThan final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;

    bool Validate() override {
        const SeasonHunt* hunt = CurrentHunt();
        if (!hunt)
            return false;
        const DateTime unlocked = hunt->Model().UnlockedRewardTime;
        return unlocked.Year() >= 1900 && Compare((Now() - unlocked).TotalHours());
    }
};
VORN_REQUIREMENT(HasUnlockedHuntTierOlderThan, RequirementHasUnlockedHuntTierOlderThan);

} // namespace
} // namespace VORN::Tarnox
