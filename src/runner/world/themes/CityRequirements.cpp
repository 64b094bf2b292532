/*
 * Defines two requirements that ask the theme system anew at each Validate and keep no city state
 * here, so their answers follow the city and travel state of that moment.
 */
#include "records/requirements/RequirementArrayInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

// Conditions on the city that the route shows.

class RequirementIsCity final : public RequirementStringArrayInstance {
public:
    using RequirementArrayInstance::RequirementArrayInstance;
    bool Validate() override { return Compare(ThemeSystem::Instance().CurrentCity()); }
};
VORN_REQUIREMENT(City, RequirementIsCity);

// Takes no list of values, unlike the city check.
class RequirementHasNotTravelled final : public AbstractRequirementInstance {
public:
    bool Validate() override { return !ThemeSystem::Instance().HasTravelled(); }
};
VORN_REQUIREMENT(HasNotTravelled, RequirementHasNotTravelled);

} // namespace VORN::Tarnox
