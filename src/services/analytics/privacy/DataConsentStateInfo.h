#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// The payload of the data consent view. Its callback comes once the view has begun to close, and may be empty.
struct DataConsentStateInfo : StateInfo {
    Delegate<> OnConsentProvided;
    bool HandleAttConsent = false; ///< Also adjust the tracking permission, and report the choice.
};

} // namespace VORN::Tarnox
