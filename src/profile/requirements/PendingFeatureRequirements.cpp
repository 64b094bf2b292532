// Conditions on features that the game does not have yet. They answer as they would with the feature having nothing on;
// a type without any kind would always hold. A feature takes its lines out of here when it brings its own kinds.

#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {
namespace {

struct NothingOn final : AbstractRequirementInstance {
    bool Validate() override { return false; }
};

// TODO(season-hunt): the hunt's own conditions.
VORN_REQUIREMENT(SeasonStarted, NothingOn);
VORN_REQUIREMENT(HoursFromSeasonEnd, NothingOn);
VORN_REQUIREMENT(HasUnlockedHuntTierOlderThan, NothingOn);
VORN_REQUIREMENT(HasActiveSeasonHunt, NothingOn);

} // namespace
} // namespace VORN::Tarnox
