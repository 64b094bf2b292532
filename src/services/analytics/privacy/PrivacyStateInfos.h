#pragma once

#include "core/Event.h"
#include "ui/navigation/StateInfo.h"

// The payloads of the privacy views. Each callback comes once the view has begun to close, and may be empty.

namespace VORN::Tarnox {

struct AgeGateStateInfo : StateInfo {
    Delegate<> OnAgeProvided;
};

struct DataHandlingStateInfo : StateInfo {
    Delegate<> OnInformationSeen;
};

struct DataConsentStateInfo : StateInfo {
    Delegate<> OnConsentProvided;
    bool HandleAttConsent = false; ///< Also adjust the tracking permission, and report the choice.
};

} // namespace VORN::Tarnox
