// The game data's conditions on the player's age and tracking permission.

#include "core/Type.h"
#include "platform/Preferences.h"
#include "records/AppManagers.h"
#include "records/requirements/RequirementWithOperatorInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "services/analytics/privacy/AppDataConsentDialog.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {
namespace {

struct RequirementCoppa final : AbstractRequirementInstance {
    bool Validate() override { return !AppManagers::DataProtection().IsOfSafeAge(); }
};
VORN_REQUIREMENT(Coppa, RequirementCoppa);

struct RequirementNonCoppa final : AbstractRequirementInstance {
    bool Validate() override { return AppManagers::DataProtection().IsOfSafeAge(); }
};
VORN_REQUIREMENT(NonCoppa, RequirementNonCoppa);

/// Compares the answer to the system's tracking prompt, "not determined" where there is none, with a status by name.
struct RequirementATTPermission final : RequirementWithOperatorIntInstance {
    using Status = Ads::ATTrackingManagerAuthorizationStatus;

    RequirementATTPermission(const std::string& rawValue, RequirementOperation operation)
        : RequirementWithOperatorInstance(operation,
                                          static_cast<int>(TryParseEnum<Status>(rawValue).value_or(Status()))) {}

    bool Validate() override { return Compare(Platform::Preferences::GetInt(AppDataConsentDialog::ATTPlayerPref)); }
};
VORN_REQUIREMENT(ATTPermission, RequirementATTPermission);

} // namespace
} // namespace VORN::Tarnox
