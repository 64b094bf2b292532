/*
 * Opens no view of its own: it asks the data protection manager to finish the deletion. The
 * condition is checked again here because ShowSpecific and Open reach this without validating the
 * entry.
 */
#pragma once

#include "meta/base/popups/CustomPopupRequirementDataDeletionRequest.h"
#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {

class PopupOpeningDataDeletionRequest final : public PopupOpening {
public:
    void Open(const PopupEntry&) override {
        if (CustomPopupRequirementDataDeletionRequest::IsDue())
            AppManagers::DataProtection().RequestFinishDeletionAction();
    }
};

} // namespace VORN::Tarnox
