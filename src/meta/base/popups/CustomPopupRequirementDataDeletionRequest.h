#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/DataProtectionManager.h"

// The popup that carries out, at a later start, a deletion that the backend has finished.

namespace VORN::Tarnox {

class CustomPopupRequirementDataDeletionRequest final : public ICustomPopupRequirement {
public:
    static bool IsDue() {
        return AppManagers::Profiles().Current->DataConsent->HasJobStatus(DataProtectionJobStatus::AskForDeletion) &&
               AppManagers::DataProtection().HasAnyDeletionJobPending();
    }

    bool Validate(PopupPlacement) override { return IsDue(); }
};

} // namespace VORN::Tarnox
