/*
 * Stores the age the player gives and then closes the gate, which notifies whoever opened it
 * through the callback in the payload.
 */
#include "services/analytics/privacy/screens/AgeGateSlice.h"

#include "records/AppManagers.h"
#include "services/analytics/privacy/AgeGateStateInfo.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {

void AgeGateSlice::PrepareShow() {
    PrivacyStepSlice::PrepareShow();
    if (const auto info = Payload<AgeGateStateInfo>())
        _onClosed = info->OnAgeProvided;
}

void AgeGateSlice::SkipChecks(int age) {
    // Saved before closing, so the callback already sees the new age.
    AppManagers::DataProtection().SetUserAge(age);
    Close();
}

VORN_REFLECT(AgeGateSlice, PrivacyStepSlice) {
    FIELD(_ageSlider);
    METHOD(HandleAgeConfirmed);
}

} // namespace VORN::Tarnox
