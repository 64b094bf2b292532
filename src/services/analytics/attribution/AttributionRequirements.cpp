// The game data's conditions on the other apps of the device.

#include "records/requirements/RequirementTextInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/analytics/attribution/AppUserAttribution.h"

namespace VORN::Tarnox {
namespace {

/// Its value is a link or a scheme that another app answers to.
struct RequirementIsAppInstalled final : RequirementTextInstance {
    using RequirementTextInstance::RequirementTextInstance;
    bool Validate() override { return AppUserAttribution::CanOpenUrl(_rawValue); }
};
VORN_REQUIREMENT(IsAppInstalled, RequirementIsAppInstalled);

} // namespace
} // namespace VORN::Tarnox
